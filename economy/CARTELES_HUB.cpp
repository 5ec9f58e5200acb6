// Heads-up signs: levels, missions, free plays, jackpot and next-tournament banners, toasts (see CARTELES_HUB.h).
#include "economy/CARTELES_HUB.h"

#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/VALUES.h"
#include "economy/datetime.h"
#include "economy/levels.h"
#include "economy/lobby_host.h"
#include "economy/missions.h"
#include "economy/numbers.h"
#include "economy/owed.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"

namespace {

// A flag a routine raises and must drop however it ends, cancelled included.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

// Where the slides go.
constexpr eng::Vec3 kLevelOut{0, 0, 1}, kLevelIn{0, -2.2f, 1};
constexpr eng::Vec3 kEventsIn{7, -2, 1}, kEventsOut{10.6f, -2, 1};
constexpr eng::Vec3 kJackpotOut{15.4f, -4.45f, 0}, kJackpotIn{10.85f, -4.45f, 0};
constexpr eng::Vec3 kNextOut{14.34f, 1.5f, 0}, kNextIn{10.7f, 1.5f, 0};
constexpr eng::Vec3 kToastOut{-7.05f, 0, 1}, kToastIn{-7.05f, -1.85f, 1};
constexpr eng::Vec3 kFreePlayInMachine{0.1f, 0, 0}, kFreePlayInLobby{-4.2f, 0, 0};

constexpr int kLevelUpEffect = 31;
constexpr int kMissionEffect = 29;
constexpr int kMissionCoins = 8;
constexpr float kFirstLaunchHold = -250; // the tick after the first comes about 251 s later

void setText(const eng::Handle<eng::TextBox>& box, std::string_view style, std::string_view markup) {
    if (auto* b = box.get()) economy::MI_SetText(*b, style, markup);
}

void place(const eng::Handle<eng::Object>& target, eng::Vec3 at) {
    if (auto* o = target.get()) o->transform.position = at;
}

} // namespace

// --- Start and tick -----------------------------------------------------------------------------------------------

void CARTELES_HUB::awake() { findServices(); }

void CARTELES_HUB::findServices() {
    if (!VALUES) VALUES = world().lookup<::VALUES>("VALUES", "VALUES");
    if (!SONIDO) SONIDO = world().lookup<::SONIDO>("SONIDO", "SONIDO");
    if (!TIMEAPP) TIMEAPP = world().lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
}

void CARTELES_HUB::START_CARTELES() {
    findServices();
    EVENTO_CARGAR(false);
    MINIVEL(store().getInt("LEVEL"));
    UPD_EXP();
    if (store().getInt("FREEPLAY_SPIN") > 0) CARGAR_FREEPLAY();
    if (store().getInt("SESION") == 1)
        INICIO = true;
    else
        startRoutine(ANIMAR_EVENTO(!MOSTRANDO));
    OK_UPDATE = true;
    okFrame_ = time().frameCount;
}

// The countdown is play time: scaled frame time, and nothing while a reward runs.
void CARTELES_HUB::update() {
    if (!OK_UPDATE || GANANDO || time().frameCount == okFrame_) return;
    FRACCION += static_cast<float>(time().deltaTime);
    if (FRACCION < 1) return;
    FRACCION = 0;
    everySecond();
}

void CARTELES_HUB::everySecond() {
    refreshNext();
    if (INICIO) {
        INICIO = false;
        FRACCION = kFirstLaunchHold;
        return;
    }
    eng::Store& s = store();
    const int32_t left = s.getInt("EVENT_TIME");
    if (left <= 0) {
        EVENTO_NEW(economy::missionAfterExpiry(s.getInt("EVENT_ID")));
        return;
    }
    s.setInt("EVENT_TIME", left - 1);
    setText(TX_EVENT_MINI_TIME, "SCORE_WIN", TIEMPO(left - 1));
    const int64_t pct = economy::missionPercent(s.getLong("EVENT_ACTUAL"), s.getLong("EVENT_OBJETIVO"));
    if (pct < 100)
        showPercent(pct);
    else
        startRoutine(GANAR_EVENTO());
}

// --- Levels -------------------------------------------------------------------------------------------------------

int64_t CARTELES_HUB::RECOMPENSA_NIVEL(int32_t nivel) { return economy::levelRewardCoins(nivel); }

int32_t CARTELES_HUB::RECOMPENSA_NIVEL_VIP(int32_t nivel) { return economy::levelRewardVip(nivel); }

void CARTELES_HUB::MINIVEL(int32_t nivel) { store().setLong("F_EXP", economy::levelNeed(nivel)); }

// "F_EXP" as the level needs it. It is 0 on a fresh profile until the lobby starts, and the back-end's
// recovery can write anything: a need of 0 or less would level up for nothing (or add experience).
int64_t CARTELES_HUB::currentNeed() {
    const int64_t need = store().getLong("F_EXP");
    if (need > 0) return need;
    const int32_t level = store().getInt("LEVEL");
    eng::log::warn("F_EXP " + std::to_string(need) + " at LEVEL " + std::to_string(level) +
                   ": set from the level curve");
    MINIVEL(level);
    return economy::levelNeed(level);
}

void CARTELES_HUB::UPD_EXP() {
    eng::Store& s = store();
    // Red while the experience multiplier is raised, as the header's other level texts.
    showLevel(s.getInt("LEVEL"), s.getInt("EXP_MULTI") > 1 ? "NEON_ROJO" : "NEON_BLANCO");
    const int64_t need = currentNeed();
    placeBar(s.getLong("EXP"), need);
    if (s.getLong("EXP") > need) startRoutine(LEVEL_SHOW(false));
}

void CARTELES_HUB::showLevel(int32_t level, const char* style) { setText(TX_LEVEL, style, std::to_string(level)); }

void CARTELES_HUB::placeBar(int64_t exp, int64_t need) {
    place(LEVEL_BARRA, {economy::levelBarX(exp, need), -0.019f, -0.1f});
}

// Experience gathered while a sequence runs is counted by the next one, started by the next play.
eng::Routine CARTELES_HUB::LEVEL_SHOW(bool mas) {
    if (!mas && MOSTRANDO_LEVEL) co_return;
    eng::Store& s = store();
    const economy::LevelUp up = economy::levelUp(s.getInt("LEVEL"), s.getLong("EXP"), currentNeed());
    if (up.gained == 0) co_return; // only at the top of the int32 range
    Raised showing(MOSTRANDO_LEVEL);
    // The reward is owed from the moment the level is: a close before the pop-up pays it at the next start.
    const eng::BatchResult raised = s.batch([&] {
        s.setInt("LEVEL", up.level);
        s.setLong("EXP", up.exp);
        s.setLong("F_EXP", up.need);
        economy::owe(s, economy::OWED_LEVEL_COINS, up.coins);
        economy::owe(s, economy::OWED_LEVEL_VIP, up.vip);
    });
    if (!raised) co_return; // logged by the store; the level stays as it was
    LEVELUP = up.gained;
    RECOMPENSACOINUP = up.coins;
    RECOMPENSACOINUP_VIP = up.vip;
    showLevel(up.level, "NEON_BLANCO");
    placeBar(up.exp, up.need);
    co_await ANIMAR_LEVEL(true);
}

eng::Routine CARTELES_HUB::ANIMAR_LEVEL(bool modo) {
    if (!modo) {
        co_await slide(GO_LEVEL, kLevelIn, kLevelOut);
        co_return;
    }
    setText(TX_LEVEL_TITULO, "TITULO", economy::levelUpTitle(store().getInt("LEVEL"), LEVELUP));
    setText(TX_LEVEL_WIN, "GENERAL3", economy::levelRewardLine(RECOMPENSACOINUP, RECOMPENSACOINUP_VIP));
    co_await slide(GO_LEVEL, kLevelOut, kLevelIn);
    if (SONIDO) SONIDO->SONAR(kLevelUpEffect);
    co_await eng::wait(2);
    payLevelReward();
    startRoutine(ANIMAR_LEVEL(false));
}

// Paid and cleared together; without "VALUES", or when the store fails, it stays owed for the next start.
void CARTELES_HUB::payLevelReward() {
    findServices();
    if (!VALUES) {
        eng::log::warn("no component VALUES on \"VALUES\": level reward left owed for the next start");
        return;
    }
    eng::Store& s = store();
    const eng::BatchResult paid = s.batch([&] {
        VALUES->CHANGE_BALANCE(RECOMPENSACOINUP);
        VALUES->CHANGE_VIP(economy::clampToInt32(RECOMPENSACOINUP_VIP));
        economy::settle(s, economy::OWED_LEVEL_COINS, RECOMPENSACOINUP);
        economy::settle(s, economy::OWED_LEVEL_VIP, RECOMPENSACOINUP_VIP);
    });
    if (!paid) eng::log::error("level reward not paid, left owed for the next start: " + paid.error);
}

// --- Missions -----------------------------------------------------------------------------------------------------

std::string CARTELES_HUB::TIEMPO(int32_t segundo) { return economy::countdownText(segundo); }

void CARTELES_HUB::CREAREVENTO(const economy::Mission& m) {
    eng::Store& s = store();
    s.setInt("EVENT_ID", m.id);
    s.setInt("EVENT_TIME", m.time);
    s.setString("EVENT_MSG", m.msg);
    s.setString("EVENT_TIPO", m.tipo);
    s.setLong("EVENT_ACTUAL", 0);
    s.setLong("EVENT_OBJETIVO", m.objetivo);
    s.setLong("EVENT_PARAM1_L", m.param1);
    s.setLong("EVENT_PARAM2", m.param2);
    s.setInt("EVENT_WINCR", m.wincr);
    s.setInt("EVENT_WINVIP", m.winvip);
}

void CARTELES_HUB::EVENTO_NEW(int32_t nivel) {
    if (nivel >= 1) CREAREVENTO(economy::missionFor(nivel));
    EVENTO_CARGAR(true);
}

void CARTELES_HUB::EVENTO_CARGAR(bool nuevo) {
    eng::Store& s = store();
    setText(TX_EVENT_MSG, "GENERAL3", s.getString("EVENT_MSG") + "\n");
    setText(TX_EVENT_WIN_CR, "GENERAL3", economy::missionRewardLine(s.getInt("EVENT_WINCR"), s.getInt("EVENT_WINVIP")));
    const int64_t objetivo = s.getLong("EVENT_OBJETIVO");
    if (objetivo != 0) showPercent(economy::missionPercent(s.getLong("EVENT_ACTUAL"), objetivo));
    if (nuevo && !MOSTRANDO) EVENTO_SHOW(true);
}

void CARTELES_HUB::showPercent(int64_t pct, const char* style) {
    setText(TX_EVENT_MINI_POR, style, std::to_string(pct) + "%");
    if (auto* bar = EVENT_BARRA.get()) bar->transform.scale = {static_cast<float>(pct) / 100, 1, 1};
}

void CARTELES_HUB::EVENTO_SHOW(bool /*inicio*/) {
    if (PROCESO) return;
    PROCESO = true;
    startRoutine(ANIMAR_EVENTO(MOSTRANDO));
}

// `modo` true slides the panel out, false in.
eng::Routine CARTELES_HUB::ANIMAR_EVENTO(bool modo) {
    MOSTRANDO = !modo;
    co_await slide(GO_EVENTOS, modo ? kEventsIn : kEventsOut, modo ? kEventsOut : kEventsIn);
    co_await eng::wait(0.2);
    PROCESO = false;
}

// The tick is held while it runs, so nothing pays twice and no time is lost from the next mission.
eng::Routine CARTELES_HUB::GANAR_EVENTO() {
    Raised winning(GANANDO);
    showPercent(100, "GENERAL");
    const bool broughtIn = !MOSTRANDO;
    if (broughtIn) {
        EVENTO_SHOW(true);
        co_await eng::wait(1);
    }
    if (SONIDO) SONIDO->SONAR(kMissionEffect);
    for (int i = 0; i < kMissionCoins; ++i) {
        if (auto* coins = MONEDAS_EVENTO.get()) coins->emit(1);
        co_await eng::wait(0.1);
    }
    co_await eng::wait(2);
    eng::Store& s = store();
    findServices();
    // The reward and the next mission together: a close between them would leave the finished mission to pay
    // again at the next start.
    const eng::BatchResult paid = s.batch([&] {
        if (VALUES) {
            VALUES->CHANGE_BALANCE(s.getInt("EVENT_WINCR"));
            VALUES->CHANGE_VIP(s.getInt("EVENT_WINVIP"));
        }
        EVENTO_NEW(economy::missionAfterWin(s.getInt("EVENT_ID")));
    });
    if (!paid) eng::log::error("mission reward not paid, the mission stays finished: " + paid.error);
    co_await eng::wait(1);
    if (broughtIn) EVENTO_SHOW(true);
    co_await eng::wait(1);
}

// --- Signs --------------------------------------------------------------------------------------------------------

void CARTELES_HUB::CARGAR_FREEPLAY() {
    eng::Store& s = store();
    const int32_t left = s.getInt("FREEPLAY_SPIN");
    if (s.getInt("DENOM") == s.getInt("FREEPLAY_DENOM") && left != 0)
        setText(TX_FREEPLAY, "SCOREBET_AMARILLO", std::to_string(left) + " Free");
    else
        setText(TX_FREEPLAY, "SCOREBET", "");
}

void CARTELES_HUB::ENTRANDO() { place(GO_FREEPLAY2, kFreePlayInMachine); }

void CARTELES_HUB::SALIENDO() { place(GO_FREEPLAY2, kFreePlayInLobby); }

eng::RoutineHandle CARTELES_HUB::JACKPOT_WIN(std::string NAME, int64_t coin, std::string facebook, int32_t /*avatar*/) {
    if (store().getInt("TUTO") < 3) return {};
    return startRoutine(showJackpot(std::move(NAME), coin, std::move(facebook)));
}

// Two started close together run side by side on the one banner.
eng::Routine CARTELES_HUB::showJackpot(std::string NAME, int64_t coin, std::string facebook) {
    if (auto* banner = GO_JACKPOT.get()) banner->setActive(true);
    setText(TX_JACKPOT_NAME, "GENERAL", economy::escapeMarkup(NAME));
    if (auto* box = TX_JACKPOT_COIN.get()) economy::MI_SetNumber(*box, "JACKPOT", coin);
    if (facebook != "0") co_await waitPicture(CARGARAVATAR_JACPOT(facebook));
    co_await eng::wait(2);
    co_await slide(GO_JACKPOT, kJackpotOut, kJackpotIn);
    co_await eng::wait(6);
    co_await slide(GO_JACKPOT, kJackpotIn, kJackpotOut);
}

eng::Routine CARTELES_HUB::waitPicture(eng::RoutineHandle load) {
    if (load.done()) co_return;
    // A frame loop, not eng::until: GCC 12 destroys a lambda temporary with captured handles twice when it
    // sits in a co_await expression.
    const double deadline = time().realtimeSinceStartup + PICTURE_TIMEOUT;
    while (!load.done() && time().realtimeSinceStartup < deadline) co_await eng::nextFrame();
    if (!load.done())
        eng::log::warn("CARTELES_HUB: picture not loaded in " + std::to_string(static_cast<int>(PICTURE_TIMEOUT)) +
                       " s, shown without it");
}

void CARTELES_HUB::TOURNAMENT_NEXT() {
    if (store().getInt("TUTO") <= 2) return;
    if (auto* banner = GO_NEXT.get()) banner->setActive(true);
    refreshNext();
    TOURNAMENT_NEXT_M();
}

eng::RoutineHandle CARTELES_HUB::TOURNAMENT_NEXT_M() {
    if (MOSTRANDO_NEXT) return {};
    return startRoutine(slideNext());
}

eng::Routine CARTELES_HUB::slideNext() {
    Raised sliding(MOSTRANDO_NEXT);
    MOSTRADO_NEXT = !MOSTRADO_NEXT;
    if (MOSTRADO_NEXT)
        co_await slide(GO_NEXT, kNextOut, kNextIn);
    else
        co_await slide(GO_NEXT, kNextIn, kNextOut);
}

void CARTELES_HUB::refreshNext() {
    if (auto next = nextTournament()) {
        setText(TX_TIME_COIN, "TITULO", next->countdown);
        setText(TX_NEXT_NAME, "GENERAL", economy::escapeMarkup(next->name));
    }
}

eng::RoutineHandle CARTELES_HUB::LOGROS_SHOW(bool mostrar, std::string titulo, std::string mensaje, bool complete) {
    return startRoutine(showToast(mostrar, std::move(titulo), std::move(mensaje), complete));
}

// A toast shown while another still moves is moved by both; the last step wins, as the lobby expects.
eng::Routine CARTELES_HUB::showToast(bool mostrar, std::string titulo, std::string mensaje, bool complete) {
    if (!mostrar) {
        co_await slide(GO_LOGROS, kToastIn, kToastOut);
        co_return;
    }
    if (auto* claim = CLAIM_LOGRO.get()) claim->setActive(complete);
    setText(TX_LOGROS_TITULO, "GENERAL", titulo);
    setText(TX_LOGROS_SUB, "GENERAL", mensaje);
    co_await slide(GO_LOGROS, kToastOut, kToastIn);
    co_await eng::wait(1);
    co_await eng::wait(2);
    if (!complete) co_await slide(GO_LOGROS, kToastIn, kToastOut);
}

// --- Slides and calls out -----------------------------------------------------------------------------------------

// Each step adds 0.02 x multidelta = twice the frame time, so a slide takes about half a second at any rate.
eng::Routine CARTELES_HUB::slide(eng::Handle<eng::Object> target, eng::Vec3 from, eng::Vec3 to) {
    float p = 0;
    do {
        const float e = economy::clamp01(CURVA_EVENTOS.evaluate(p));
        place(target, from + (to - from) * e);
        co_await eng::wait(0.002);
        p += 0.02f * multidelta();
    } while (p <= 1);
    place(target, to);
}

// Without "TIMESCALE" (looked up at awake and at the lobby's start) the same factor from this frame's time.
float CARTELES_HUB::multidelta() const {
    return TIMEAPP ? TIMEAPP->multidelta : 100 * static_cast<float>(time().deltaTime);
}

std::optional<CARTELES_HUB::NextTournament> CARTELES_HUB::nextTournament() {
    const auto* next = world().findComponent<economy::NextTournamentSign>("NEXTTOURNAMENT");
    if (!next) {
        skippedOnce(nextSkipped_, "no component NEXTTOURNAMENT on \"NEXTTOURNAMENT\": next-tournament sign left empty");
        return std::nullopt;
    }
    return NextTournament{next->nextName(), next->nextCountdown()};
}

eng::RoutineHandle CARTELES_HUB::CARGARAVATAR_JACPOT(const std::string& /*facebook*/) {
    skippedOnce(pictureSkipped_, "no component Facebook_mio on \"FACEBOOK\": jackpot winner's picture skipped");
    return {};
}

void CARTELES_HUB::skippedOnce(bool& logged, std::string_view line) {
    if (logged) return;
    logged = true;
    eng::log::info(line);
}
