# Embeds the machine files slots/machines/*.json into the game library as C++ raw strings, so the game and
# the tests find their machines wherever they run. Editing or adding a file re-runs the configure step.
file(GLOB LUMASPIRE_MACHINE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/slots/machines/*.json)
list(SORT LUMASPIRE_MACHINE_FILES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LUMASPIRE_MACHINE_FILES})

set(LUMASPIRE_MACHINE_ENTRIES "")
set(LUMASPIRE_MACHINE_COUNT 0)
foreach(machine_file ${LUMASPIRE_MACHINE_FILES})
  file(READ ${machine_file} machine_text)
  string(FIND "${machine_text}" ")LUMASPIRE_JSON\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${machine_file} contains the raw-string delimiter")
  endif()
  string(APPEND LUMASPIRE_MACHINE_ENTRIES "    R\"LUMASPIRE_JSON(${machine_text})LUMASPIRE_JSON\",\n")
  math(EXPR LUMASPIRE_MACHINE_COUNT "${LUMASPIRE_MACHINE_COUNT} + 1")
endforeach()

set(LUMASPIRE_MACHINES_CPP ${CMAKE_BINARY_DIR}/generated/slots/embedded_machines.cpp)
set(LUMASPIRE_MACHINES_TEXT "// Generated from slots/machines/*.json by slots/embed.cmake; do not edit.
namespace slots {
extern const char* const EMBEDDED_MACHINE_FILES[];
extern const int EMBEDDED_MACHINE_FILE_COUNT;
const char* const EMBEDDED_MACHINE_FILES[] = {
${LUMASPIRE_MACHINE_ENTRIES}    nullptr};
const int EMBEDDED_MACHINE_FILE_COUNT = ${LUMASPIRE_MACHINE_COUNT};
} // namespace slots
")
# Written only when the text changes, so an unrelated configure does not rebuild the game.
file(CONFIGURE OUTPUT ${LUMASPIRE_MACHINES_CPP} CONTENT "${LUMASPIRE_MACHINES_TEXT}" @ONLY)
target_sources(lumaspire_game PRIVATE ${LUMASPIRE_MACHINES_CPP})
