// The slot controller (see MECANIC_SLOT.h): start, services, machine loading, taps, bet, info view, button
// lights, paytable sign, statistics taps and the helpers every part shares.
//
// Sections: services and helpers; start and per-frame input; loading a machine; taps; bet change; info view;
// lights and paytable sign.
#include "slots/MECANIC_SLOT.h"

#include <algorithm>

#include "economy/ANI_MONEDAS.h"
#include "economy/CARTELES_HUB.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/DENOM.h"
#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/VALUES.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/store.h"
#include "engine/world.h"
#include "slots/DATA.h"
#include "slots/DEBUG_SLOT.h"
#include "slots/JACKPOT_IN.h"
#include "slots/REEL_CS.h"
#include "slots/REEL_EFECT.h"

namespace {

// Depth shared by the load reset and the info slide, so that sliding moves the controller in y
// alone.
constexpr float CONTROLLER_Z = 15;
constexpr float SIGN_FROM = -8.22f, SIGN_RUN = 2.16f, SIGN_Y = -4.87f, SIGN_Z = -2.46f;
constexpr int SIGN_STEPS = 40; // 0.025 of the slide each
constexpr float LIGHT_TOP = 0.25f, LIGHT_STEP = 0.02f;

// Looks up the service just when the handle is empty, so findServices can be called repeatedly and
// fills in what an earlier call did not find.
template <class T>
void findOnce(const eng::World& world, eng::Handle<T>& handle, std::string_view object, std::string_view type) {
    if (!handle) handle = world.lookup<T>(object, type);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

// ---- services and helpers -------------------------------------------------------------------------------

void MECANIC_SLOT::findServices() {
    const eng::World& w = world();
    findOnce(w, SONIDO, "SONIDO", "SONIDO");
    findOnce(w, CARTEL_INGAME, "CARTEL_INGAME", "CARTEL_INGAME");
    findOnce(w, CARTELES_HUB, "CARTELES_HUB", "CARTELES_HUB");
    findOnce(w, ANI_MONEDAS, "ANIMAR_MONEDAS", "ANI_MONEDAS");
    findOnce(w, CREATE_LINESPAY, "CREATE_LINESPAY", "CREATE_LINESPAY");
    findOnce(w, DENOM, "DENOM", "DENOM");
    findOnce(w, TIMEAPP, "TIMESCALE", "TIMEAPP");
    findOnce(w, VALUES, "VALUES", "VALUES");
    // The panel may be hidden; its switch still holds.
    if (!DEBUG_SLOT)
        if (eng::Object* panel = w.findAny("DEBUG_SLOT")) DEBUG_SLOT = panel->get<::DEBUG_SLOT>();
}

bool MECANIC_SLOT::statisticsMode() const { return DEBUG_SLOT && DEBUG_SLOT->endebug; }

const slots::MachineData* MECANIC_SLOT::loadedMachine() const { return DATOS_MAQ.get(); }

REEL_CS* MECANIC_SLOT::reel(int index) const {
    return index >= 0 && index < int(REELS.size()) ? REELS[std::size_t(index)].get() : nullptr;
}

// Does nothing unless the policy lets reels glow. Places without a reel are skipped, because
// reel() gives null for them.
void MECANIC_SLOT::glowReels(bool on, int count) {
    if (!policy.reelGlow) return;
    for (int r = 0; r < count; ++r)
        if (REEL_CS* rl = reel(r)) on ? rl->EMOCIONAR() : rl->NO_EMOCIONAR();
}

// The id is used as a position in SYMBOLOS, not searched for, so the list has to be in id order.
// Null without a machine or outside the list.
const slots::SYMBOL* MECANIC_SLOT::symbolAt(int id) const {
    if (!DATOS_MAQ || id < 0 || id >= int(DATOS_MAQ->SYMBOLOS.size())) return nullptr;
    return &DATOS_MAQ->SYMBOLOS[std::size_t(id)];
}

// The stored step is clamped, so an out-of-range value still gives a step that bet() can convert.
int MECANIC_SLOT::step() const { return std::clamp(store().getInt("DENOM"), 0, economy::DENOM_TOP); }

int32_t MECANIC_SLOT::bet() const { return economy::DENOM_int_id(step()); }

void MECANIC_SLOT::sonar(int effect) {
    if (SONIDO) SONIDO->SONAR(effect);
}

bonus_10* MECANIC_SLOT::board() const {
    eng::Object* o = DATOS_MAQ ? DATOS_MAQ->CS_BONUS_10.get() : nullptr;
    return o ? o->get<bonus_10>() : nullptr;
}

// The result is always above 0, which slideInfo relies on because it divides by it.
float MECANIC_SLOT::multidelta() const {
    // A frame of no time (the first one) would make the steps stand still.
    return TIMEAPP && TIMEAPP->multidelta > 0 ? TIMEAPP->multidelta : 1.0f;
}

// ---- start and per-frame input --------------------------------------------------------------------------

void MECANIC_SLOT::start() {
    static_rate = false;
    findServices();
}

void MECANIC_SLOT::update() {
    if (!DATOS_MAQ) return;
    // Starts one round of idle lights each time the TIMEAPP counter passes the last value seen,
    // unless the reels are spinning.
    if (TIMEAPP && TIMEAPP->SEGUNDOS > segundos_local) {
        segundos_local = TIMEAPP->SEGUNDOS;
        if (!GIRANDO) startRoutine(idleLights());
    }
    const eng::Input& in = world().input();
    const double now = time().time;
    if (in.pointerDown()) {
        // PULSADO waits for the pointer to come up, PULSADO2 for the hold to be reported. A hold
        // clears just PULSADO2, so it is reported once and the later release is still handled.
        PULSADO = PULSADO2 = true;
        press(in.pointerPosition());
    }
    if (PULSADO && in.pointerUp()) {
        PULSADO = PULSADO2 = false;
        release(slots::releaseKind(now - temps), in.pointerPosition());
    }
    if (PULSADO2 && slots::isHold(now - temps)) {
        PULSADO2 = false;
        release(slots::PRESS::LONG2, in.pointerPosition());
        temps = 0; // the release that follows counts as long
    }
}

// ---- loading a machine ----------------------------------------------------------------------------------

void MECANIC_SLOT::CARGAR_NUEVA_MAQUINA() {
    findServices();
    // A new machine starts clean: nothing of the last one (its streak, a slide, a blink) carries over.
    stopAllRoutines();
    ESTADO = {};
    // The stopped routines can no longer clear their own flags. ENMOVE is normally cleared at the
    // end of slideInfo; left set after a slide was cut short, it would make MOSTRARPAYLINE ignore
    // every tap.
    MODOFREE = AUTOPLAY = SUBIENDO = ENMOVE = EN_PAYOUT = false;
    // Drops the parked streak before loadingRoutine runs, since its bet check ends in
    // restoreStreak and could otherwise bring the last machine's streak into this one.
    PROGRES_CONTINUA = PROGRES_DENOM = 0;
    GANADOBONUS = 0;
    GANADOBONUS_CREDITOS = 0;
    showFreePanel(false);
    // Back to the closed position of the info view, matching EN_PAYOUT being false.
    object().transform.position = {0, 0, CONTROLLER_Z};
    // The new routines have to start after stopAllRoutines, which would end them too.
    startRoutine(loadingRoutine());
    GIRANDO = BLOCK_MAQ = false;
    if (CARTELES_HUB) CARTELES_HUB->UPD_EXP();
    startRoutine(loadingLights());
    startRoutine(paytableSign());
    if (VALUES) VALUES->COMPROBAR_XP2();
}

eng::Routine MECANIC_SLOT::loadingRoutine() {
    // Set one ahead to hold back the first idle lights while the loading lights run: with SEGUNDOS
    // at 10 this is 11, and update first starts them at 12.
    segundos_local = (TIMEAPP ? TIMEAPP->SEGUNDOS : 0) + 1;
    MIREELS = store().getInt("REELS");
    // The order matters: the bet check needs the record's offered steps, and loadReels needs both
    // the record and the REELS list filled here.
    bindMachine();
    if (!DATOS_MAQ) co_return;
    CARGAR_NEW_DENOM(slots::BET_CHECK);
    loadReels();
    eng::log::debug("LINES" + std::to_string(DATOS_MAQ->N_LINES));
    LINES = DATOS_MAQ->N_LINES;
    spinRecords = {};
    if (TX_WIN) economy::MI_SetText(*TX_WIN, "SCOREWIN", "0");
    co_await eng::wait(0.1);
}

// "TX_BET", "TX_WIN", "EFFECTOS", the record of "DATA_MACHINE" and its reels, the lines, tints and music.
void MECANIC_SLOT::bindMachine() {
    const eng::World& w = world();
    TX_DENOM = w.findComponent<eng::TextBox>("TX_BET");
    TX_WIN = w.findComponent<eng::TextBox>("TX_WIN");
    EFECT = w.findComponent<REEL_EFECT>("EFFECTOS");
    DATOS_MAQ = w.findComponent<DATA>("DATA_MACHINE");
    // Emptied before the missing-record return, so a failed load does not keep the previous
    // machine's reels.
    REELS.clear();
    if (!DATOS_MAQ) return eng::log::warn("no component DATA on \"DATA_MACHINE\": no machine loaded");
    const DATA& m = *DATOS_MAQ;
    eng::Object* parent = m.PARENT_REEL.get();
    for (int r = 0; r < m.N_REELS; ++r) {
        const std::string name = "REEL_" + std::to_string(r);
        // Reels are looked for under the record's own parent; the search by name through the world
        // is used just when there is no parent.
        eng::Object* o = parent ? parent->child(name) : w.find(name);
        REEL_CS* rl = o ? o->get<REEL_CS>() : nullptr;
        if (!rl) eng::log::warn("no component REEL_CS on \"" + name + "\" of machine " + std::to_string(m.ID));
        // A missing reel still takes its place as an empty handle. Skipping it would shift the
        // later reels, and index r would no longer match the per-reel symbol data.
        REELS.emplace_back(rl);
        if (!rl) continue;
        rl->PRELOAD(m.N_SYMBOL);
        if (policy.reelGlow) rl->color2 = m.COLOR_REEL_EMOCION;
    }
    // Needs the complete REELS list, so it comes after the loop.
    if (CREATE_LINESPAY) CREATE_LINESPAY->CREATELINES(m.N_LINES, REELS);
    if (TINTE_TORNEO) TINTE_TORNEO->material().colors["_Color"] = m.COLOR_TORNEO;
    if (SONIDO) SONIDO->CHANGE_MUSIC(m.N_REELS == 5 ? -1 : 0);
    if (m.featureMode == slots::FeatureMode::JACKPOT) placeJackpotDisplays(m.ID);
    if (DENOM) DENOM->DENOM_GET_TRAMOS(m.MI_DENOM);
}

// The two jackpot displays of a jackpot machine, under the payline show.
void MECANIC_SLOT::placeJackpotDisplays(int machineId) {
    if (!world().hasTemplate(PFJACKPOT))
        return eng::log::warn("no jackpot display template" + (PFJACKPOT.empty() ? "" : " \"" + PFJACKPOT + "\"") +
                              ": machine " + std::to_string(machineId) + " shows no jackpot");
    if (!CREATE_LINESPAY) return;
    const std::pair<eng::Vec3, float> places[] = {{{5.45f, 3.44f, -0.226f}, 0.9f}, {{2.06f, 11.26f, -0.226f}, 1.45f}};
    for (const auto& [at, scale] : places)
        if (eng::Object* display = world().instantiate(PFJACKPOT, &CREATE_LINESPAY->object())) {
            display->transform.position = at;
            display->transform.scale = {scale, scale, scale};
            // Ties the display to the record's object, because its parent here is the payline show
            // and does not go away with the machine.
            if (auto* shown = display->get<JACKPOT_IN>()) shown->showOn(DATOS_MAQ->object());
        }
}

// The draw and evaluation tables, every symbol on every reel, and the symbols at rest.
void MECANIC_SLOT::loadReels() {
    // Dereferences the record without a test; loadingRoutine returns before this call when there
    // is none.
    const DATA& m = *DATOS_MAQ;
    drawTables = slots::CARGARSIMBOLOS(m);
    evalTables = slots::evalTables(m);
    spinCells = slots::restCells(m);
    for (int r = 0; r < int(REELS.size()); ++r) {
        REEL_CS* rl = reel(r);
        if (!rl) continue;
        for (const slots::SYMBOL& s : m.SYMBOLOS) {
            eng::Material picture;
            picture.name = m.ATLAS_MAQ + "/" + s.NOMBRE;
            picture.textures["_MainTex"] = picture.name;
            // FRECUENCIA and APARECE are indexed by reel, so each symbol needs an entry in both
            // for every reel of the machine.
            rl->LOAD(s.ID, picture, s.FRECUENCIA[std::size_t(r)], s.APARECE[std::size_t(r)]);
        }
        rl->CARGARPREVIASYMBOL(spinCells.reels[std::size_t(r)][1]); // blank on five-reel machines: all at random
    }
}

// ---- taps -----------------------------------------------------------------------------------------------

eng::Object* MECANIC_SLOT::hitAt(eng::Vec2 screen) const {
    // Without an active camera no tap hits anything; press and release then act as if empty space
    // was touched.
    if (!C_SLOT || !C_SLOT->isActiveAndEnabled()) return nullptr;
    const eng::Vec3 at = C_SLOT->screenToWorldPoint(screen);
    return eng::hitTest2D(world(), {at.x, at.y}, C_SLOT->cullingMask);
}

void MECANIC_SLOT::press(eng::Vec2 at) {
    // Timed before the hit test, so a press that misses every button still has a valid start for
    // releaseKind and isHold.
    temps = time().time;
    const eng::Object* hit = hitAt(at);
    if (!hit) return;
    const auto button = std::find(BUTTON_NAMES.begin(), BUTTON_NAMES.end(), hit->name());
    if (button == BUTTON_NAMES.end()) return;
    // Marks that a button is drawn pressed; release lets the buttons up just when this is set.
    PULSADO3 = true;
    AUTOPLAY = false; // any button ends autoplay
    sonar(15);
    // The position in BUTTON_NAMES is the button number that picks the picture in BOTONES_PRES, so
    // the two must keep the same order.
    showPressed(int(button - BUTTON_NAMES.begin()), true);
}

void MECANIC_SLOT::release(slots::PRESS kind, eng::Vec2 at) {
    // The button is the one under the pointer now, not the one first pressed: pressing spin and
    // letting go over "SLOT_BET_MAX" changes the bet. Off any object the name is empty and matches
    // no button.
    const eng::Object* hit = hitAt(at);
    const std::string_view name = hit ? std::string_view(hit->name()) : std::string_view{};
    if (kind == slots::PRESS::LONG2) {
        if (name == "SLOT_BET_SPIN") {
            PULSADO3 = false; // the button stays down while autoplay runs
            startAutoplay();
        }
        return;
    }
    struct BetButton {
        std::string_view name;
        int effect, change;
    };
    static constexpr BetButton BETS[] = {{"SLOT_BET_MAS", 6, slots::BET_UP},
                                         {"SLOT_BET_MENOS", 7, slots::BET_DOWN},
                                         {"SLOT_BET_MAX", 8, slots::BET_MAX}};
    for (const BetButton& b : BETS)
        if (name == b.name && betButtonsFree()) {
            sonar(b.effect);
            CARGAR_NEW_DENOM(b.change);
        }
    if ((name == "SLOT_INFO" || name == "SLOT_INFO_EXIT") && !MODOFREE) MOSTRARPAYLINE();
    if (name == "SLOT_BET_SPIN" && kind == slots::PRESS::LONG) startAutoplay();
    if (name == "SLOT_BET_SPIN" && kind == slots::PRESS::SHORT) startRoutine(PLAY_METODO());
    if (name == "DEBUG_PLAY" && !GIRANDO) Debug_SLOT(true);
    if (name == "DEBUG_STOP" && DEBUG_SLOT) DEBUG_SLOT->DEBUG_STOP();
    if (PULSADO3) releaseButtons();
}

// The bet is open just while GIROSFREE is -1; a count of 0 still keeps it locked.
bool MECANIC_SLOT::betButtonsFree() const { return !GIRANDO && ESTADO.GIROSFREE == -1 && !BLOCK_SPIN; }

void MECANIC_SLOT::startAutoplay() {
    AUTOPLAY = true;
    showPressed(B_SPIN, true);
    // During a spin just the flag and the picture change, so no second play is started on top of
    // the running one.
    if (!GIRANDO) startRoutine(PLAY_METODO());
}

void MECANIC_SLOT::AUTOPLAY_M() {
    // Without this test a call outside autoplay would lift the spin button while a finger holds it
    // down.
    if (!AUTOPLAY) return;
    AUTOPLAY = false;
    showPressed(B_SPIN, false);
}

void MECANIC_SLOT::releaseButtons() {
    // Leaves PULSADO3 set as well, so the first release after statistics mode still lets the
    // buttons up.
    if (statisticsMode()) return;
    PULSADO3 = false;
    sonar(16);
    for (int b = 0; b < BOTONES; ++b) showPressed(b, false);
}

void MECANIC_SLOT::showPressed(int button, bool pressed) {
    // The picture is the raised button: hiding it shows the button as pressed.
    if (eng::SpriteRenderer* picture = BOTONES_PRES[std::size_t(button)].get()) picture->object().setActive(!pressed);
}

void MECANIC_SLOT::Debug_SLOT(bool debug) {
    if (!DEBUG_SLOT) return eng::log::warn("no component DEBUG_SLOT on \"DEBUG_SLOT\": statistics mode not switched");
    // Set before the spin starts, so that spin already sees statisticsMode() as true. Switching
    // off starts nothing.
    DEBUG_SLOT->setDebug(debug);
    if (debug) startRoutine(spin());
}

// ---- bet change -----------------------------------------------------------------------------------------

void MECANIC_SLOT::CARGAR_NEW_DENOM(int change) {
    const economy::DenomFlags& offered = DATOS_MAQ ? DATOS_MAQ->MI_DENOM : economy::ALL_STEPS_OFFERED;
    const int from = step();
    // Must happen before "DENOM" is rewritten, because parkStreak files the streak under step(),
    // which reads the store. With a streak of 3 at step 4, going to 5 parks it and shows 0; coming
    // back to 4 restores 3.
    if (DATOS_MAQ && DATOS_MAQ->featureMode == slots::FeatureMode::PROGRES && ESTADO.COMBINACIONES_SEGUIDAS > 0)
        parkStreak();
    int highest = 0;
    if (change == slots::BET_MAX)
        highest = DENOM ? DENOM->DENOM_GETMAX(economy::DenomGame::Slot)
                        : economy::DENOM_GETMAX(store().getLong("BALANCE"), offered);
    else
        glowReels(false);
    // highest is worked out just for BET_MAX and stays 0 for the other changes.
    const int to = slots::betStepAfter(from, change, offered, highest);
    // A true entry in the flags means the step is not offered. The warning is written once, and
    // loading another machine does not reset that.
    if (std::all_of(offered.begin(), offered.end(), [](bool off) { return off; }) && !noStepLogged_) {
        noStepLogged_ = true;
        eng::log::warn("machine " + std::to_string(DATOS_MAQ->ID) + " offers no bet step: the bet stays at step " +
                       std::to_string(from));
    }
    store().setInt("DENOM", to);
    if (CARTELES_HUB) CARTELES_HUB->CARGAR_FREEPLAY();
    if (TX_DENOM) economy::MI_SetNumber(*TX_DENOM, "SCOREBET", economy::DENOM_int_id(to));
    // Also covers a change that ends on the same step: the streak parked above is put straight
    // back.
    restoreStreak(to);
}

// Only one streak is parked: parking another replaces it.
void MECANIC_SLOT::parkStreak() {
    PROGRES_DENOM = step();
    PROGRES_CONTINUA = ESTADO.COMBINACIONES_SEGUIDAS;
    ESTADO.COMBINACIONES_SEGUIDAS = 0;
    showStreak(0);
    glowReels(false);
}

void MECANIC_SLOT::restoreStreak(int to) {
    // A parked streak of 0 means nothing is parked; without that test, the cleared step 0 would
    // match a bet at step 0 and wipe the current streak.
    if (PROGRES_CONTINUA == 0 || PROGRES_DENOM != to) return;
    ESTADO.COMBINACIONES_SEGUIDAS = PROGRES_CONTINUA;
    PROGRES_CONTINUA = PROGRES_DENOM = 0;
    showStreak(ESTADO.COMBINACIONES_SEGUIDAS);
    // Follows the assignment to ESTADO, so that the glow is decided with the streak back in place.
    glowReels(streakGlows());
}

void MECANIC_SLOT::showStreak(int streak) {
    if (bonus_10* ladder = board()) ladder->MOSTRAR15(streak);
}

// ---- info view ------------------------------------------------------------------------------------------

void MECANIC_SLOT::MOSTRARPAYLINE(int /*mostrar*/) {
    // Taps during a slide are dropped, so two slides never move the controller against each other.
    if (ENMOVE) return;
    eng::log::debug(std::string("EN_PAYOUT") + (EN_PAYOUT ? "True" : "False"));
    ENMOVE = true;
    EN_PAYOUT = !EN_PAYOUT;
    startRoutine(slideInfo(EN_PAYOUT));
}

// About half a second whatever the frame rate: steps of 0.02 x multidelta, one a frame.
eng::Routine MECANIC_SLOT::slideInfo(bool opening) {
    float a = opening ? 0 : 1;
    for (;;) {
        // Read again at each step, so a change in frame rate takes effect mid-slide. At 1 the
        // slide takes about 50 steps of 0.02, at 2 about 25 of 0.04.
        const float md = multidelta();
        a += (opening ? 0.02f : -0.02f) * md;
        co_await eng::wait(0.01 / md);
        // The last step overshoots, for example to 1.02. Clamping it, and placing before the exit
        // test, leaves the controller exactly at the end of the curve.
        object().transform.position = {0, -INFO_DROP * clamp01(CURVA_CARTEL.evaluate(clamp01(a))), CONTROLLER_Z};
        if (a < 0 || a > 1) break;
    }
    ENMOVE = false;
}

// ---- lights and paytable sign ---------------------------------------------------------------------------

// One light: up to a quarter alpha and back.
eng::Routine MECANIC_SLOT::lightButton(int button) {
    const eng::Handle<eng::SpriteRenderer> light = BOTONES_LUZ[std::size_t(button)];
    auto show = [&light](float a) {
        // The last step down can fall just below 0, which must not reach the alpha.
        if (light) light->color = {1, 1, 1, std::max(a, 0.0f)};
    };
    float a = 0;
    // Twelve steps give 0.24, still under the limit, so a thirteenth takes the light to about 0.26
    // before it fades.
    while (a < LIGHT_TOP) {
        a += LIGHT_STEP;
        show(a);
        co_await eng::wait(0.01);
    }
    co_await eng::wait(0.05);
    while (a > 0) {
        a -= LIGHT_STEP;
        show(a);
        co_await eng::wait(0.01);
    }
}

eng::Routine MECANIC_SLOT::loadingLights() {
    co_await eng::wait(0.05);
    // Runs from the highest button number down. Each light takes longer than the 0.05 s between
    // starts, so they overlap as a wave.
    for (int b = B_INFO; b >= B_SPIN; --b) {
        startRoutine(lightButton(b));
        co_await eng::wait(0.05);
    }
}

eng::Routine MECANIC_SLOT::idleLights() {
    co_await eng::wait(0.5);
    // Tested again after each wait, since a spin can begin during either half second.
    if (GIRANDO) co_return;
    startRoutine(lightButton(B_SPIN));
    co_await eng::wait(0.5);
    if (!GIRANDO) startRoutine(lightButton(B_INFO));
}

void MECANIC_SLOT::ANIMAR_LUZ_BOTONES_WIN() {
    for (int b = 0; b < BOTONES; ++b) startRoutine(lightButton(b));
}

// Slides in, stays 1.5 s, slides back.
eng::Routine MECANIC_SLOT::paytableSign() {
    auto place = [this](float x) {
        // The handle is tested at each step, so the routine runs on harmlessly if there is no
        // sign.
        if (INFO_PAYTABLE) INFO_PAYTABLE->transform.position = {x, SIGN_Y, SIGN_Z};
    };
    // Counting from 1 to 40 makes the last fraction exactly 1. With a curve that ends at 1, the
    // sign stops at x -8.22 + 2.16 = -6.06.
    for (int k = 1; k <= SIGN_STEPS; ++k) {
        place(SIGN_FROM + SIGN_RUN * clamp01(CURVA_CARTEL.evaluate(float(k) / SIGN_STEPS)));
        co_await eng::wait(0.01);
    }
    co_await eng::wait(1.5);
    for (int k = 1; k <= SIGN_STEPS; ++k) {
        // The same curve subtracted from the far end, so the sign returns to -8.22 with the same
        // easing.
        place(SIGN_FROM + SIGN_RUN - SIGN_RUN * clamp01(CURVA_CARTEL.evaluate(float(k) / SIGN_STEPS)));
        co_await eng::wait(0.01);
    }
}
