// `CREATE_MAQ` on the machine holder "MAQ": makes the one playable machine object "DATA_MACHINE" from its
// template when the player sits down and destroys it when they stand up.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

struct RESOLUTION_C;
namespace eng {
class Object;
}

struct CREATE_MAQ : eng::Component {
    std::vector<std::string> PREFABS_MAQ;     // slot machine templates, machine id n at index n - 1
    std::vector<std::string> PREFABS_POKER;   // video-poker templates by poker id
    eng::Handle<eng::Object> TEMP_MAQ;        // the machine made last
    eng::Handle<eng::Object> REEL_PADRE;      // where reels built outside the machine go; empty when none
    eng::Handle<::RESOLUTION_C> RESOLUTION_C; // the screen fit; looked up by name when left empty

    // Slot machine `ID` (1..15) under the holder; the record of an unknown id is refused (logged).
    eng::Object* CREARMAQUINA(int ID);
    // Video-poker machine `id` (0..2) at the root; nullptr (logged) while its template is missing.
    eng::Object* CREARPOKER(int id);
    void BORRARMAQUINA();
    // The video-poker machine `id` can be made.
    bool hasPoker(int id) const;
    // Makes `templateName` as "DATA_MACHINE" under `parent`, after destroying the one made before: there is
    // never more than one. nullptr (logged by the world) for an unknown template.
    eng::Object* place(std::string_view templateName, eng::Object* parent);

private:
    const ::RESOLUTION_C* screenFit();
    eng::Object* make(const std::vector<std::string>& list, int index, eng::Object* parent);
};
