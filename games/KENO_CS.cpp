// The keno table (see KENO_CS.h).
//
// Sections: creation and services; board texts; bet; picks; play and draw; payout; press look and views;
// calls into the lobby.
#include "games/KENO_CS.h"

#include <algorithm>

#include "economy/ANI_MONEDAS.h"
#include "economy/CARTELES_HUB.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/DENOM.h"
#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/VALUES.h"
#include "economy/missions.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace {

// LOBBY_FOV is the field of view applyZoom gives at 0, and onDestroy compares against it to tell
// whether the camera is still zoomed.
constexpr float LOBBY_FOV = 30, TABLE_FAR = 20;
constexpr eng::Vec3 LOBBY_KENO_TABLE{-7.8f, 0.023f, -0.02f}, LOBBY_KENO_AWAY{-800.055f, 2, -0.02f};
constexpr eng::Vec3 BUTTON_DOWN{0, -0.035f, -0.015f};
constexpr std::string_view BUTTON_PREFIX = "KENO_BUTTON_";
constexpr float TEXT_SIZE = 0.6f;

// Keeps a stored step outside the ladder from reaching the bet and pay calculations.
int clampStep(int step) { return std::clamp(step, 0, economy::DENOM_TOP); }

} // namespace

// ---- creation and services ------------------------------------------------------------------------------

void KENO_CS::awake() {
    MODO_JUEGO = false;
    // The services come first, since the calls below already read them. CARGADENOM(0) rewrites the
    // stored step within the ladder and shows it without a sound.
    findServices();
    PAYOUT(games::NO_ROW);
    CARGADENOM(0);
    prompt("SCOREBET");
}

void KENO_CS::findServices() {
    const eng::World& w = world();
    CARTELES_HUB = w.lookup<::CARTELES_HUB>("CARTELES_HUB", "CARTELES_HUB");
    ANI_MONEDAS = w.lookup<::ANI_MONEDAS>("ANIMAR_MONEDAS", "ANI_MONEDAS");
    VALUES = w.lookup<::VALUES>("VALUES", "VALUES");
    CARTEL_INGAME = w.lookup<::CARTEL_INGAME>("CARTEL_INGAME", "CARTEL_INGAME");
    SONIDO = w.lookup<::SONIDO>("SONIDO", "SONIDO");
    TIMEAPP = w.lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
    DENOM = w.lookup<::DENOM>("DENOM", "DENOM");
    HUB_G = w.lookup<::HUB>("SCRIPT", "HUB");
    C_3D = w.lookup<eng::Camera>("3D_CAMERA", "Camera");
    LOBBY_G = w.findAny("LOBBY_KENO");
    if (!LOBBY_G) eng::log::warn("no object \"LOBBY_KENO\": the keno table's lobby view is not moved");
}

void KENO_CS::sonar(int effect) {
    if (SONIDO) SONIDO->SONAR(effect);
}

// ANIMARBOLA advances by this factor; a factor of 0 would keep its loop running forever, so a
// missing or non-positive value counts as 1.
float KENO_CS::multidelta() const { return TIMEAPP && TIMEAPP->multidelta > 0 ? TIMEAPP->multidelta : 1.0f; }

// Read from the store at each call, so the amount follows the stored step at once.
int64_t KENO_CS::bet() const { return economy::DENOM_int_id(clampStep(store().getInt("DENOM"))); }

bool KENO_CS::picked(int id) const {
    return std::find(GAME_SELECT.begin(), GAME_SELECT.end(), id) != GAME_SELECT.end();
}

// Ids run from 1 to KENO_NUMBERS, one above the array index.
void KENO_CS::paint(int id, const eng::Material& material) {
    if (eng::MeshRenderer* cell = MESH_KENO[std::size_t(id - 1)].get()) cell->material() = material;
}

// ---- board texts ----------------------------------------------------------------------------------------

void KENO_CS::PAYOUT(int rank) {
    if (TX_HITS) economy::MI_SetText(*TX_HITS, "SCOREBET", games::kenoPaytable(rank));
}

void KENO_CS::CHECKHITS(int hits) {
    PAYOUT(hits);
    // Only the displayed amount, held at the integer limit on overflow; WINNER works out the coins
    // that are paid. The index stays within 0 to 10, because the hits come from ten distinct
    // picks.
    const int64_t win = economy::saturatingMultiply(bet(), games::PREMIO[std::size_t(hits)]);
    if (TX_WIN) economy::Mi_SetText_sizemumber(*TX_WIN, "SCOREBET", win, TEXT_SIZE, TEXT_SIZE);
}

void KENO_CS::prompt(const std::string& style) {
    if (TX_SELECT) economy::MI_SetText(*TX_SELECT, style, games::kenoPrompt(SELECTION_N));
}

// Three flashes of the prompt, with sound 20.
eng::Routine KENO_CS::PARPADEO(std::string text) {
    // The text is a by-value parameter, so it lives in the routine's frame and outlasts the
    // caller's temporary across the waits.
    sonar(20);
    for (const char* style : {"SCOREBET_AMARILLO", "SCOREBET", "SCOREBET_AMARILLO"}) {
        if (TX_SELECT) economy::MI_SetText(*TX_SELECT, style, text);
        co_await eng::wait(0.1);
    }
    if (TX_SELECT) economy::MI_SetText(*TX_SELECT, "SCOREBET", text);
}

// ---- bet ------------------------------------------------------------------------------------------------

void KENO_CS::CARGADENOM(int cambio) {
    // The step is frozen during a round, because CHECKHITS and WINNER read it again after the bet
    // has been taken.
    if (ENRONDA) return;
    int step = 0;
    // 99 is a command, not an offset, so it is tested before any adding. Without the DENOM service
    // it falls to step 0.
    if (cambio == 99) {
        step = DENOM ? DENOM->DENOM_GETMAX(economy::DenomGame::Keno) : 0;
        sonar(6);
    } else {
        step = store().getInt("DENOM") + cambio;
        if (cambio > 0) sonar(6);
        if (cambio < 0) sonar(7);
    }
    // The ladder wraps around: -1 from step 0 gives DENOM_TOP, and +1 from DENOM_TOP gives 0.
    if (step < 0) step = economy::DENOM_TOP;
    if (step > economy::DENOM_TOP) step = 0;
    store().setInt("DENOM", step);
    if (TX_DENOM) economy::Mi_SetText_sizemumber(*TX_DENOM, "SCOREBET", bet(), TEXT_SIZE, TEXT_SIZE);
}

// ---- picks ----------------------------------------------------------------------------------------------

// A finished draw leaves the board: the balls vanish and the drawn cells show the picks again (or nothing).
void KENO_CS::clearDraw(bool keepPicks) {
    // Only a complete draw is cleared; with no draw on the board, the payout row and SELECTION_W
    // stay as they are.
    if (int(GAME_RANDOM.size()) != games::KENO_BALLS) return;
    PAYOUT(games::NO_ROW);
    for (int i = 0; i < games::KENO_BALLS; ++i) {
        // The pop-up routine may still be running, and two routines would fight over the same
        // ball's scale.
        stopRoutine(ballAnimations_[std::size_t(i)]);
        ballAnimations_[std::size_t(i)] = startRoutine(ANIMARBOLA(i, false));
        if (eng::MeshRenderer* circle = BALL_CIRCLE[std::size_t(i)].get()) circle->material() = BALL_BLANCO;
    }
    // Only drawn cells need repainting here: a pick that was not drawn still has its KENO_ON look.
    for (int id : GAME_RANDOM) paint(id, keepPicks && picked(id) ? KENO_ON : KENO_OFF);
    GAME_RANDOM.clear();
    SELECTION_W = 0;
}

void KENO_CS::SELECTION(int id) {
    if (ENRONDA || id < 1 || id > games::KENO_NUMBERS) return;
    if (!MODO_JUEGO) PASAR_MODO_JUEGO();
    // The old draw goes first, so that a cell left in KENO_WIN returns to KENO_ON before this tap
    // changes it.
    clearDraw(true);
    // Removal is tested before the limit, so with ten picks a tap on one of them still takes it
    // off, while an eleventh number only blinks the prompt.
    if (picked(id)) {
        std::erase(GAME_SELECT, id);
        sonar(19);
        paint(id, KENO_OFF);
    } else if (SELECTION_N < games::KENO_PICKS) {
        GAME_SELECT.push_back(id);
        sonar(19);
        paint(id, KENO_ON);
    } else {
        blink_ = startRoutine(PARPADEO(games::kenoPrompt(SELECTION_N)));
        return;
    }
    SELECTION_N = int(GAME_SELECT.size());
    prompt("SCOREBET");
}

void KENO_CS::RANDOM() {
    if (ENRONDA) return;
    // RESET unpaints the old picks while GAME_SELECT still lists them; after the assignment below
    // their cells could no longer be found.
    RESET();
    GAME_SELECT = games::drawDistinct(world().random(), games::KENO_PICKS);
    for (int id : GAME_SELECT) paint(id, KENO_ON);
    SELECTION_N = games::KENO_PICKS;
    prompt("SCOREBET");
}

void KENO_CS::RESET() {
    if (ENRONDA) return;
    clearDraw(false);
    // clearDraw repainted only the drawn cells, so picks that were not drawn are still lit and go
    // dark here.
    for (int id : GAME_SELECT) paint(id, KENO_OFF);
    GAME_SELECT.clear();
    GAME_RANDOM.clear();
    SELECTION_N = SELECTION_W = 0;
    prompt("SCOREBET");
}

// ---- play and draw --------------------------------------------------------------------------------------

void KENO_CS::PLAY(std::string_view MODO) {
    // The picks cannot change once a round runs, since SELECTION, RANDOM and RESET all refuse
    // while ENRONDA is set.
    if (SELECTION_N < games::KENO_PICKS) {
        blink_ = startRoutine(PARPADEO(games::kenoPrompt(SELECTION_N)));
        return;
    }
    if (ENRONDA) return;
    if (TX_SELECT) economy::MI_SetText(*TX_SELECT, "SCOREBET", " ");
    eng::Store& s = store();
    const int64_t amount = bet();
    // A bet the balance cannot cover starts no round. Above TRAMO_DENOM[0] the step moves to the
    // one CARGADENOM(99) finds and the player has to press again; otherwise the sale opens.
    if (s.getLong("BALANCE") < amount) {
        AUTOPLAY = false; // a round that cannot be paid for ends the chain
        if (s.getLong("BALANCE") > economy::TRAMO_DENOM[0]) {
            sonar(8);
            CARGADENOM(99);
        } else {
            HUB_CARGAR_FULL_SALE();
        }
        return;
    }
    // The sum is made in 64 bits and then clamped, so a counter at the int32 maximum stays there
    // instead of overflowing.
    s.setInt("KENO_SPIN", economy::clampToInt32(int64_t(s.getInt("KENO_SPIN")) + 1));
    if (DENOM) s.setLong("EXP", economy::saturatingAdd(s.getLong("EXP"), DENOM->ADDEXP()));
    if (CARTELES_HUB) CARTELES_HUB->UPD_EXP();
    if (DENOM) s.setLong("CERDITO", economy::saturatingAdd(s.getLong("CERDITO"), DENOM->ADDCERDITO()));
    if (ANI_MONEDAS) ANI_MONEDAS->ANIMAR_CERDIDTO();
    if (VALUES) VALUES->CHANGE_BALANCE(-amount);
    // Set only once the bet is paid. A "SHORT" play does not clear it; a touch, leaving the table
    // or a short balance does.
    if (MODO == "LONG") AUTOPLAY = true;
    PAYOUT(games::NO_ROW);
    // RONDA appends to GAME_RANDOM, so the last draw must be emptied first: with 40 ids in it,
    // clearDraw would no longer recognise a finished draw. It also resets the payout row, which is
    // why CHECKHITS(0) follows it.
    clearDraw(true);
    SELECTION_W = 0;
    CHECKHITS(0);
    startRoutine(RONDA());
}

// The twenty balls are drawn before the first one shows.
eng::Routine KENO_CS::RONDA() {
    // Stays set through the draw, the win banner and the closing pause, and locks the bet and the
    // picks for all that time.
    ENRONDA = true;
    const std::vector<int> balls = games::drawDistinct(world().random(), games::KENO_BALLS);
    for (int i = 0; i < games::KENO_BALLS; ++i) {
        const int id = balls[std::size_t(i)];
        random_d = id;
        GAME_RANDOM.push_back(id);
        // The ball prints 81 minus the id: id 1 shows 80 and id 80 shows 1. Picks, cells and
        // GAME_RANDOM all keep using the id.
        if (eng::TextBox* number = BALL_NUMBER[std::size_t(i)].get())
            economy::MI_SetText(*number, "SCOREBET_NEGRO", std::to_string(games::KENO_NUMBERS + 1 - id));
        stopRoutine(ballAnimations_[std::size_t(i)]);
        ballAnimations_[std::size_t(i)] = startRoutine(ANIMARBOLA(i, true));
        if (picked(id)) {
            economy::advanceMission(store(), economy::MissionPlay::kenoHit());
            // Gets the hit count before this ball is added, so the first hit passes 0; CHECKHITS
            // below needs the count with it.
            if (SONIDO) SONIDO->SONAR_TONO(17, 0.9f, SELECTION_W, 0.1f);
            if (eng::MeshRenderer* circle = BALL_CIRCLE[std::size_t(i)].get()) circle->material() = BALL_VERDE;
            paint(id, KENO_WIN);
            ++SELECTION_W;
            CHECKHITS(SELECTION_W);
        } else {
            if (SONIDO) SONIDO->SONAR_TONO(18, 0.7f, i + 1, 0.05f);
            paint(id, KENO_LOSSER);
        }
        // Twenty balls at 0.25 seconds each make a draw of about five seconds.
        co_await eng::wait(0.25);
    }
    economy::advanceMission(store(), economy::MissionPlay::kenoRound(SELECTION_W));
    co_await WINNER(SELECTION_W);
    eng::Store& s = store();
    // Adds up the multipliers won, not coins: a round paying 5 times the bet adds 5 whatever the
    // bet was.
    s.setFloat("KENO_WIN", s.getFloat("KENO_WIN") + float(games::PREMIO[std::size_t(SELECTION_W)]));
    co_await eng::wait(0.5);
    // Must be cleared before PLAY, which returns at once while it is set. PLAY checks the balance
    // again, so the chain ends when the next bet cannot be paid.
    ENRONDA = false;
    if (AUTOPLAY) PLAY("LONG");
}

// ---- payout ---------------------------------------------------------------------------------------------

eng::Routine KENO_CS::WINNER(int hits) {
    const int64_t m = games::PREMIO[std::size_t(hits)];
    economy::advanceMission(store(), economy::MissionPlay::kenoPay(float(m)));
    const int64_t coins = economy::DENOM_LONG_CREDIT_KENO(clampStep(store().getInt("DENOM")), float(m));
    if (m > 4 && !CARTEL_INGAME) eng::log::warn("no banner for a keno win of " + std::to_string(coins));
    // Multipliers from 15 up get the mega banner, 5 to 14 the big one, and 1 to 4 only the sound.
    // Without the banner service, any win falls through to the sound.
    if (m > 14 && CARTEL_INGAME)
        co_await CARTEL_INGAME->M_MEGAWIN(coins, false);
    else if (m > 4 && CARTEL_INGAME)
        co_await CARTEL_INGAME->M_BIGWIN(coins, false);
    else if (m > 0)
        sonar(13);
    // Runs after the awaited banner has finished, so the balance rises only then. A zero pay
    // leaves it untouched.
    if (m > 0 && VALUES) {
        VALUES->CHANGE_BALANCE(coins);
        VALUES->MAJOR_COIN(coins);
    }
    co_await eng::wait(0.01);
}

// ---- balls, press look and views ------------------------------------------------------------------------

// Pops a ball up along CURVA_bola, or shrinks it away to scale 0.
eng::Routine KENO_CS::ANIMARBOLA(int ball, bool aparecer) {
    // The handle is copied into the routine's frame, and the scaling helper checks it at each
    // step, as the animation spans many waits.
    const eng::Handle<eng::Object> o = BALL[std::size_t(ball)];
    auto scale = [&o](float s) {
        if (o) o->transform.scale = {s, s, s};
    };
    float f = aparecer ? 0 : 1;
    for (;;) {
        scale(CURVA_bola.evaluate(f));
        co_await eng::wait(0.002);
        // With a factor of 1 the value moves by 0.02, so a full run takes about 50 steps; a larger
        // factor takes fewer.
        f += (aparecer ? 0.02f : -0.02f) * multidelta();
        if (aparecer ? f > 1 : f < 0) break;
    }
    // The last step can overshoot the end, so the final scale is set exactly; a vanishing ball
    // ends at 0 whatever the curve gives there.
    scale(aparecer ? CURVA_bola.evaluate(1) : 0);
}

void KENO_CS::update() {
    const eng::Input& in = world().input();
    if (in.pointerDown()) {
        // Any touch ends the autoplay chain, even one that misses the board.
        AUTOPLAY = false;
        if (eng::Object* button = boardButtonAt(in.pointerPosition())) pushButton(button);
    }
    if (in.pointerUp() && TEMPPULSADO) {
        // From the lobby view, a press that began on a board button and is released over one opens
        // the table. A release elsewhere still restores the button's look below.
        if (!MODO_JUEGO && boardButtonAt(in.pointerPosition())) PASAR_MODO_JUEGO();
        sonar(16);
        TEMPPULSADO->transform.position = {};
        TEMPPULSADO = {};
    }
}

eng::Object* KENO_CS::boardButtonAt(eng::Vec2 screen) const {
    if (!C_3D || !C_3D->isActiveAndEnabled()) return nullptr;
    // The ray reaches only to the far plane, which is 20 while the table view is on.
    const auto hit = eng::raycast(world(), C_3D->screenPointToRay(screen), C_3D->farPlane, C_3D->hitMask());
    if (!hit || !hit->object->name().starts_with(BUTTON_PREFIX)) return nullptr;
    return hit->object;
}

void KENO_CS::pushButton(eng::Object* button) {
    sonar(15);
    button->transform.position = BUTTON_DOWN;
    TEMPPULSADO = button;
}

void KENO_CS::placeLobbyKeno(eng::Vec3 at) {
    if (LOBBY_G) LOBBY_G->transform.position = at;
}

void KENO_CS::PASAR_MODO_JUEGO() {
    if (C_3D) {
        // Saved before it is overwritten. Callers check MODO_JUEGO first, since a second entry
        // would save TABLE_FAR as the lobby's value.
        OLD_FAR = C_3D->farPlane;
        C_3D->farPlane = TABLE_FAR;
    }
    HUB_BLOCK_KENO();
    // Set before the zoom has finished, so further taps during the zoom do not enter again.
    MODO_JUEGO = true;
    placeLobbyKeno(LOBBY_KENO_TABLE);
    stopRoutine(zoom_);
    zoom_ = startRoutine(ZOOM(true));
}

// Only from the table view, and once: the way back completes after a running draw has ended.
void KENO_CS::PASAR_MODO_LOBBY() {
    if (!MODO_JUEGO || leaving_) return;
    leaving_ = true;
    // Otherwise the chain could start another round and hold up the way back, which waits for
    // ENRONDA to clear.
    AUTOPLAY = false;
    placeLobbyKeno(LOBBY_KENO_AWAY);
    // An entry zoom still running would pull the camera the other way.
    stopRoutine(zoom_);
    zoom_ = startRoutine(ZOOM(false));
}

eng::Routine KENO_CS::ZOOM(bool entering) {
    for (int k = 0; k <= 20; ++k) {
        applyZoom(entering ? 0.05f * float(k) : 1 - 0.05f * float(k));
        co_await eng::wait(0.01);
    }
    // Sets the end value without the rounding of the 0.05 steps. On the way out this gives exactly
    // LOBBY_FOV, which the equality test in onDestroy relies on.
    applyZoom(entering ? 1 : 0);
    if (entering) co_return;
    if (C_3D) C_3D->farPlane = OLD_FAR;
    // The camera is already back, but the lobby stays blocked and MODO_JUEGO stays true until the
    // round has ended and been paid.
    auto drawn = [this] { return !ENRONDA; };
    while (!drawn()) co_await eng::wait(0.1);
    MODO_JUEGO = false;
    leaving_ = false;
    HUB_DESBLOCK_SALA();
    HUB_MAQUINASNUEVAS();
}

// Here t runs from 0, the lobby view, to 1, the table view: the field of view goes from 30 to 25
// and the table's scale from 1.1 to 0.9.
void KENO_CS::applyZoom(float t) {
    if (C_3D) C_3D->fieldOfView = LOBBY_FOV - 5 * t;
    if (GO_MODOJUEGO_GENERAL) GO_MODOJUEGO_GENERAL->transform.position = {0, -0.45f * t, 0};
    if (GO_MODOJUEGO_MESA) {
        GO_MODOJUEGO_MESA->transform.position = {0, 0.2f * t, 1.75f};
        const float s = 1.1f - 0.2f * t;
        GO_MODOJUEGO_MESA->transform.scale = {s, s, s};
    }
}

// The stage dropped the room while the camera was zoomed on it: the lobby's camera comes back.
void KENO_CS::onDestroy() {
    // An unzoomed camera is left alone: if the table was never entered, OLD_FAR still holds its
    // default and not the camera's own far plane.
    if (!C_3D || C_3D->fieldOfView == LOBBY_FOV) return;
    C_3D->farPlane = OLD_FAR;
    C_3D->fieldOfView = LOBBY_FOV;
    placeLobbyKeno(LOBBY_KENO_AWAY);
}

// ---- calls into the lobby -------------------------------------------------------------------------------

void KENO_CS::HUB_BLOCK_KENO() {
    if (HUB_G) HUB_G->BLOCK_KENO();
}

void KENO_CS::HUB_DESBLOCK_SALA() {
    if (HUB_G) HUB_G->DESBLOCK_SALA();
}

void KENO_CS::HUB_MAQUINASNUEVAS() {
    if (HUB_G) HUB_G->MAQUINASNUEVAS();
}

void KENO_CS::HUB_CARGAR_FULL_SALE() {
    if (HUB_G) HUB_G->CARGAR_FULL("SALE", true);
}
