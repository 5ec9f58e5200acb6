// The lobby controller's pure decisions: which tap a name asks for, and what the back key does.
#include <gtest/gtest.h>

#include "lobby/HUB_back.h"
#include "lobby/HUB_taps.h"

namespace {

using lobby::Tap;
using lobby::TapAction;

// Checks two functions by table, with no world or scene. tap2D and tap3D turn an object's name and
// its split flag into a TapAction, and backKey turns a snapshot of the lobby's state into a
// BackDecision. An empty action or decision in a row means that the tap or key press does nothing.
// A change to the names, the numbers they carry or the order of the back key's checks has to be
// matched by a row here.
TEST(TapTable, NamesAndSplitFieldsGiveTheirTap) {
    struct Row {
        const char* name;
        // threeD picks the function under test; split is handed on to it and changes how the name
        // is read.
        bool threeD, split;
        TapAction tap;
    };
    // A name's number must be readable: "ICON_07" gives 7, while "FOCUS_SALA_x" and a name with
    // nothing after the underscore give no tap. Cabinets count from 01 to 15, so 00 and 16 are
    // refused, and they need the "(Clone)" ending. The number in the name is not always the one
    // carried: KENO_CASILLA_1 gives 80.
    const Row rows[] = {
        {"HUB_MENU", false, false, {Tap::HubMenu}},
        {"CAJERO_IRA_VIPINFO", false, false, {Tap::IraVipInfo}},
        {"CHECK_LOW", false, false, {Tap::Setting}},
        {"CARTEL_POP_EXIT", false, false, {Tap::PopExit}},
        {"HUB_MENU", false, true, {}}, // a split object of no known kind
        {"FOCUS_SALA_4", false, true, {Tap::Focus, 4}},
        {"FOCUS_SALA_x", false, true, {}},
        {"FOCUS_SALA", false, true, {}},
        {"AVATAR_36", false, true, {Tap::Avatar, 36}},
        {"MARCO_2", false, true, {Tap::Marco, 2}},
        {"ICON_07", false, true, {Tap::Icon, 7}},
        {"BLOQUEADOR", false, false, {}},
        {"01_MAQUINA(Clone)", true, false, {Tap::SlotCabinet, 1}},
        {"15_MAQUINA(Clone)", true, false, {Tap::SlotCabinet, 15}},
        {"16_MAQUINA(Clone)", true, false, {}},
        {"00_MAQUINA(Clone)", true, false, {}},
        {"01_MAQUINA", true, false, {}}, // the template itself, never in the scene
        {"MAQUINA_POKERWILD", true, false, {Tap::PokerCabinet, 1, 50}},
        {"MAQUINA_POKERULTIMATI", true, false, {Tap::PokerCabinet, 2, 100}},
        {"KENO_BUTTON_PLAY", true, true, {Tap::KenoPlay}},
        {"KENO_BUTTON_BETMENOS", true, true, {Tap::KenoBetMenos}},
        {"KENO_CASILLA_1", true, true, {Tap::KenoCasilla, 80}},
        {"KENO_CASILLA_", true, true, {}},
        {"RULETA_SPIN", true, false, {Tap::RuletaSpin}},
        {"HUB_MENU", true, false, {}}, // 2D names mean nothing in 3D
        {"01_MAQUINA(Clone)", false, false, {}},
    };
    for (const Row& r : rows) {
        const TapAction got = r.threeD ? lobby::tap3D(r.name, r.split) : lobby::tap2D(r.name, r.split);
        EXPECT_EQ(got, r.tap) << r.name << (r.threeD ? " 3D" : " 2D") << (r.split ? " split" : "");
    }
}

TEST(BackKey, DecidesByWhatIsUp) {
    using lobby::BackDecision;
    using lobby::BackState;
    using lobby::BackStep;
    BackState lobbyIdle;
    // The idle state needs tuto at 3, because at 1 the key is swallowed, as the second row shows.
    lobbyIdle.tuto = 3;
    // Works on a copy, so a row changes only its own fields and lobbyIdle stays idle for the next
    // one.
    auto with = [&](auto change) {
        BackState s = lobbyIdle;
        change(s);
        return s;
    };
    struct Row {
        const char* what;
        BackState state;
        BackDecision decision;
    };
    // A decision can carry several effects at once, and fields not named keep their defaults.
    // Cards and pop-ups differ by name: VIP closes, WELCOME and TORNEO hold the key, and EXIT_APP
    // stays up.
    const Row rows[] = {
        {"nothing open", lobbyIdle, {.step = BackStep::AskExit}},
        {"tour step 1", with([](BackState& s) { s.tuto = 1; }), {}},
        {"inactive device", with([](BackState& s) { s.deviceInactive = true; }), {}},
        {"card WELCOME", with([](BackState& s) { s.card = "WELCOME"; }), {}},
        {"card TORNEO", with([](BackState& s) { s.card = "TORNEO"; }), {}},
        {"card VIP", with([](BackState& s) { s.card = "VIP"; }), {.closeCard = true}},
        {"card XL, wheel not ready", with([](BackState& s) { s.card = "XL"; }), {}},
        {"card XL, wheel ready",
         with([](BackState& s) {
             s.card = "XL";
             // Readiness turns a swallowed press into one that both closes the card and starts the
             // spin.
             s.xlReady = true;
         }),
         {.closeCard = true, .startXlSpin = true}},
        {"pop-up MAQBLOCK", with([](BackState& s) { s.pop = "MAQBLOCK"; }), {.closePop = true}},
        {"pop-up EXIT_APP", with([](BackState& s) { s.pop = "EXIT_APP"; }), {}},
        {"card RATE and pop-up MAQBLOCK",
         with([](BackState& s) {
             // With a card and a pop-up both up, one press closes the two together.
             s.card = "RATE";
             s.pop = "MAQBLOCK";
         }),
         {.closeCard = true, .closePop = true}},
        {"blocker up", with([](BackState& s) { s.blocker = true; }), {}},
        {"cashier open", with([](BackState& s) { s.panel = true; }), {.step = BackStep::CloseCashier}},
        {"slot idle", with([](BackState& s) { s.maq = true; }), {.step = BackStep::SlotLeaves}},
        {"slot spinning",
         with([](BackState& s) {
             s.maq = true;
             // The same slot state with this flag off lets the player leave. The poker rows set
             // maq as well, so poker has to be told apart before the slot's answer is chosen.
             s.slotBusy = true;
         }),
         {.step = BackStep::SlotStays}},
        {"poker between hands", with([](BackState& s) { s.maq = s.poker = true; }), {.step = BackStep::LeavePoker}},
        {"poker hand running",
         with([](BackState& s) { s.maq = s.poker = s.pokerHandBlocks = true; }),
         {.step = BackStep::PokerRefused}},
        {"keno table view", with([](BackState& s) { s.enkeno = true; }), {.step = BackStep::KenoToLobby}},
        {"keno round drawn", with([](BackState& s) { s.kenoRound = true; }), {}},
    };
    for (const Row& r : rows) EXPECT_EQ(lobby::backKey(r.state), r.decision) << r.what;
}

} // namespace
