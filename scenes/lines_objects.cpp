// The payline show's object "CREATE_LINESPAY" with its line template "PREF_LINE", the statistics panel
// "DEBUG_SLOT", the bonus board template "BONUS_10" that machine records instantiate, and the older offer game's
// template "BONUS_9".
#include "scenes/scenes.h"

#include <array>

#include "economy/SONIDO.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "scenes/board_objects.h"
#include "scenes/lobby_kit.h"
#include "slots/BONUS_9.h"
#include "slots/CREATE_LINESPAY.h"
#include "slots/DEBUG_SLOT.h"
#include "slots/bonus_10.h"
#include "slots/machine_data.h"

namespace scenes {
namespace {

// One colour per payline (and per symbol of the ways machine), distinct next to each other.
constexpr std::array<eng::Color, 20> LINE_COLOURS{{
    {1, 0.2f, 0.2f, 1},  {0.2f, 0.6f, 1, 1},    {0.2f, 1, 0.3f, 1},    {1, 0.85f, 0.1f, 1},   {0.8f, 0.3f, 1, 1},
    {1, 0.5f, 0.1f, 1},  {0.1f, 1, 0.9f, 1},    {1, 0.3f, 0.7f, 1},    {0.6f, 1, 0.2f, 1},    {0.3f, 0.3f, 1, 1},
    {1, 1, 0.5f, 1},     {0.5f, 0.9f, 1, 1},    {1, 0.6f, 0.6f, 1},    {0.6f, 1, 0.7f, 1},    {0.9f, 0.6f, 1, 1},
    {1, 0.75f, 0.4f, 1}, {0.4f, 0.8f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.7f, 0.5f, 0.3f, 1}, {0.4f, 0.5f, 1, 1},
}};

void buildLineTemplate(eng::World& world) {
    world.registerTemplate("PREF_LINE", [](eng::Object& root) {
        auto& line = root.add<eng::LineRenderer>();
        line.points = {{-1, 0, 0}, {1, 0, 0}};
        line.width = 0.08f;
        onMachineLayer(root);
    });
}

void buildLinesPay(eng::World& world) {
    eng::Object& root = world.create("CREATE_LINESPAY");
    onMachineLayer(root);
    auto& lines = root.add<CREATE_LINESPAY>();
    lines.PREF_LINE = "PREF_LINE";
    lines.colors.assign(LINE_COLOURS.begin(), LINE_COLOURS.end());
}

void buildDebugPanel(eng::World& world) {
    eng::Object& panel = world.create("DEBUG_SLOT");
    auto& debug = panel.add<DEBUG_SLOT>();
    auto& text = world.create("TX_DEBUGSLOT", &panel).add<eng::TextBox>();
    text.align = eng::TextAlign::Left;
    debug.tx_debugslot = &text;
    debug.endebug = false; // ordinary play
    onMachineLayer(panel);
}

// The variant comes from the machine record the board is made under.
int boardVariantAbove(const eng::Object& root) {
    for (const eng::Object* o = root.parent(); o; o = o->parent())
        if (const auto* machine = o->get<slots::MachineData>()) return slots::boardVariant(machine->traits.board);
    const int maq = root.world().services().store->getInt("MAQ");
    eng::log::warn("no machine record above bonus board \"BONUS_10\": variant of machine " + std::to_string(maq));
    const std::vector<slots::MachineData>& machines = slots::builtInMachines();
    return maq >= 1 && maq <= int(machines.size()) ? slots::boardVariant(machines[size_t(maq - 1)].traits.board) : 0;
}

// Placed in no scene: a developer who places one gives it the camera its taps are read through.
void buildOlderOfferTemplate(eng::World& world) {
    world.registerTemplate("BONUS_9", [](eng::Object& root) {
        auto& game = root.add<BONUS_9>();
        eng::Object& all = root.world().create("TODO", &root);
        buildOfferBoard(root.world(), all, game);
        game.MAT_dolares = &game.ANIMA_DOLAR->add<eng::MeshRenderer>();
        game.PANTALLA_LED_GO = &game.PANTALLA_LED->object();
        game.sonidos_loop = {economy::loopPath(0), economy::loopPath(1)};
        onMachineLayer(root);
    });
}

void buildBoardTemplate(eng::World& world) {
    world.registerTemplate("BONUS_10", [](eng::Object& root) {
        auto& board = root.add<bonus_10>();
        board.MAQUINA = boardVariantAbove(root);
        eng::Object& all = root.world().create("TODO", &root);
        all.setActive(slots::boardOfVariant(board.MAQUINA) ==
                      slots::BoardKind::StreakLadder); // stays in view; the games come up when handed over
        board.GO_TODO = &all;
        switch (slots::boardOfVariant(board.MAQUINA)) {
        case slots::BoardKind::StreakLadder: buildStreakBoard(root.world(), all, board); break;
        case slots::BoardKind::OfferGame: buildOfferBoard(root.world(), all, board); break;
        case slots::BoardKind::DoorLadder: buildLadderBoard(root.world(), all, board); break;
        case slots::BoardKind::Hydra: buildHydraBoard(root.world(), all, board); break;
        default: break;
        }
        onMachineLayer(root);
    });
}

} // namespace

void buildLinesObjects(eng::World& world) {
    buildLineTemplate(world);
    buildBoardTemplate(world);
    buildOlderOfferTemplate(world);
    buildLinesPay(world);
    buildDebugPanel(world);
}

} // namespace scenes
