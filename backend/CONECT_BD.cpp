// The back-end link's creation sequence, its posting of forms and its calls into the lobby (see CONECT_BD.h).
#include "backend/CONECT_BD.h"

#include "backend/Facebook_mio.h"
#include "economy/VALUES.h"
#include "economy/datetime.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/web.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/NEXTTOURNAMENT.h"
#include "lobby/TOURNAMENT.h"
#include "slots/MECANIC_SLOT.h"

namespace {

constexpr int TARGET_FRAME_RATE = 60;

// Covers each ProfileStart named in the switch; the empty return after it only serves a value
// outside them. startProfile returns before logging an Untrusted result, so that text does not
// reach its log line.
const char* outcomeText(backend::ProfileStart start) {
    switch (start) {
    case backend::ProfileStart::FreshInstall: return "fresh install: first-run profile written";
    case backend::ProfileStart::Upgraded: return "older profile: upgraded";
    case backend::ProfileStart::Current: return "current profile";
    case backend::ProfileStart::Untrusted: return "store not trusted";
    }
    return "";
}

} // namespace

// The steps depend on their order. The platform check comes first because the later steps take the
// platform by reference, and the settings are read before any routine starts because post() builds
// its requests from URL and PASW. A stop at the platform check leaves profileStart_ empty, while a
// stop in startProfile leaves it at Untrusted.
void CONECT_BD::awake() {
    // Every number and date text goes through our own en-US helpers: there is no process locale to set.
    eng::log::info("CurrentCulture: en-US");
    eng::log::info("InvariantCulture: "); // the invariant culture's name is empty
    CONECTION_INTERNET_V2 = false;
    CONECTION_SERVIDOR_V2 = false;
    BANEADO = false;
    // A handle that is already set is kept; otherwise the component is looked for on this same
    // object, and startOnlineServices copes with finding none.
    if (!FACE) FACE.reset(object().get<Facebook_mio>());
    eng::Platform* platform = world().services().platform;
    if (!platform) return stopStartup("no platform service: the device id and language are unknown");
    applyDeviceWishes(*platform);
    takeSettings();
    startProfile(*platform);
    // startProfile returns nothing, so its failure is read back through startupError_. Skipping
    // this call keeps the routines from running on a store that was not trusted.
    if (!startupFailed()) startOnlineServices();
}

void CONECT_BD::applyDeviceWishes(eng::Platform& platform) {
    platform.setRunInBackground(true);
    platform.setKeepAwake(true);
    world().setTargetFrameRate(TARGET_FRAME_RATE);
}

void CONECT_BD::takeSettings() {
    // Without settings (tests, tools) the defaults serve: a local back-end and no password.
    const eng::Settings defaults;
    // The reference below binds either to the world's settings or to the local defaults, so the
    // defaults have to be declared first and live until the strings have been copied into the
    // members.
    const eng::Settings* given = world().services().settings;
    const eng::Settings& settings = given ? *given : defaults;
    URL = settings.backendUrl;
    PASW = settings.backendPassword;
    internetCheckUrl_ = settings.internetCheckUrl;
}

void CONECT_BD::startProfile(eng::Platform& platform) {
    const std::string deviceId = platform.deviceUniqueId();
    const std::string language = platform.systemLanguage();
    const eng::CivilTime clock = world().services().deviceClock();
    const std::optional<economy::DateTime> now = economy::makeDateTime(clock);
    // The profile start needs a date even when the clock gives no valid one, so a default DateTime
    // stands in. The check on `now` further down then handles the stored time.
    const backend::ProfileStart start =
        backend::startProfile(store(), world().random(), now.value_or(economy::DateTime{}), {deviceId, language});
    profileStart_ = start;
    if (start == backend::ProfileStart::Untrusted)
        return stopStartup("the profile store failed " + std::to_string(store().failures()) +
                           " time(s): nothing was wiped");
    eng::log::info(std::string("profile: ") + outcomeText(start));
    // Untrusted has already returned, so this applies to Upgraded and Current profiles only; a
    // fresh install keeps what its first-run profile wrote.
    if (!now && start != backend::ProfileStart::FreshInstall) {
        // Unset rather than a made-up date: timers treat "null" as due until the back-end sends the time.
        eng::log::warn("device clock gave no date (" + std::to_string(clock.year) + "-" + std::to_string(clock.month) +
                       "-" + std::to_string(clock.day) + "): \"HOY_TIME\" left \"null\"");
        store().setString("HOY_TIME", economy::NULL_TIME);
    }
}

// Setting startupError_ is what makes startupFailed() true, for awake as well as for the app's
// exit code. The platform is looked up again and may be null, since its absence is one of the
// reasons for coming here. quit() is only asked for, so the caller must still return by itself.
void CONECT_BD::stopStartup(const std::string& why) {
    startupError_ = "start-up stopped on \"SERVER\": " + why;
    eng::log::error(startupError_);
    if (eng::Platform* platform = world().services().platform) platform->quit();
}

// A missing Facebook_mio is logged and does not hold back the two routines.
void CONECT_BD::startOnlineServices() {
    if (Facebook_mio* face = FACE.get())
        face->iniciar();
    else
        missing("Facebook_mio", "iniciar");
    startRoutine(COMPROBANDO_CONEXION(0));
    startRoutine(RUTINA());
}

// Acts on resume only, and not within the first five seconds of the run: a resume at 3 s starts
// nothing, one at 8 s starts UPDATEHORA.
void CONECT_BD::onApplicationPause(bool paused) {
    if (!paused && time().realtimeSinceStartup > 5) startRoutine(UPDATEHORA());
}

void CONECT_BD::REINICIARRATE() { backend::REINICIARRATE(store()); }

// ---- Posting ----------------------------------------------------------------------------------------------

std::shared_ptr<eng::WebRequest> CONECT_BD::post(backend::Endpoint endpoint, const eng::FormFields& extras) {
    eng::WebClient* web = world().services().web;
    if (!web) {
        missing("web client", backend::endpointName(endpoint));
        return nullptr;
    }
    // The two parts are joined with no separator, so URL must already end in whatever has to stand
    // before the endpoint name.
    return web->postForm(URL + std::string(backend::endpointName(endpoint)),
                         backend::backendForm(endpoint, PASW, store(), extras));
}

// The extras are taken by value because the coroutine outlives the call that starts it; for the
// same reason `ok` must point to something that lasts until the routine ends. A RATE reply is only
// checked for being readable and is not passed to RECIBIR_JSON.
eng::Routine CONECT_BD::exchange(backend::Endpoint endpoint, eng::FormFields extras, bool* ok) {
    // Cleared before anything can fail, so every early exit below already reports failure.
    if (ok) *ok = false;
    // This local shared pointer keeps the request alive across the wait, and with it the result
    // that is read by reference afterwards.
    std::shared_ptr<eng::WebRequest> request = post(endpoint, extras);
    if (!request) co_return;
    co_await eng::waitFor(request);
    const eng::WebResult& result = request->result();
    if (!result.ok) {
        eng::log::info(std::string(backend::endpointName(endpoint)) + " failed: " + result.error);
        co_return;
    }
    // A reply that is no JSON applies nothing and counts as a failed exchange.
    const bool applied =
        endpoint == backend::Endpoint::RATE ? backend::walkReply(result.body).ok : RECIBIR_JSON(result.body);
    if (ok) *ok = applied;
}

// ---- Calls out ------------------------------------------------------------------------------------------------

void CONECT_BD::missing(std::string_view component, std::string_view call) {
    std::string line = "no component " + std::string(component) + ": \"" + std::string(call) + "\" skipped";
    // insert() reports true only for a line not yet in the set, so polling routines cannot flood
    // the log. Component and call together form the key: a missing HUB gives one line for
    // "pos_temp" and another for "TORNEO_COIN_PENDIENTE".
    if (missingLogged_.insert(line).second) eng::log::info(line);
}

::HUB* CONECT_BD::hub() {
    // Looked up on first use and kept in the handle; while the handle is empty, each call looks
    // again. The leading :: is needed because the member HUB hides the type of the same name. The
    // four getters below work the same way.
    if (!HUB) HUB.reset(world().lookup<::HUB>("SCRIPT", "HUB"));
    return HUB.get();
}

::VALUES* CONECT_BD::values() {
    if (!VALUES) VALUES.reset(world().lookup<::VALUES>("VALUES", "VALUES"));
    return VALUES.get();
}

::MECANIC_SLOT* CONECT_BD::slot() {
    if (!MECANIC_SLOT) MECANIC_SLOT.reset(world().lookup<::MECANIC_SLOT>("MAQ", "MECANIC_SLOT"));
    return MECANIC_SLOT.get();
}

::TOURNAMENT* CONECT_BD::tournament() {
    if (!TOURNAMENT) TOURNAMENT.reset(world().lookup<::TOURNAMENT>("TOURNAMENT", "TOURNAMENT"));
    return TOURNAMENT.get();
}

::NEXTTOURNAMENT* CONECT_BD::nextTournament() {
    if (!NEXTTOURNAMENT) NEXTTOURNAMENT.reset(world().lookup<::NEXTTOURNAMENT>("NEXTTOURNAMENT", "NEXTTOURNAMENT"));
    return NEXTTOURNAMENT.get();
}

void CONECT_BD::changeBalance(int64_t coins) {
    if (::VALUES* economy = values()) economy->CHANGE_BALANCE(coins);
}

// False both when there is no lobby and when the lobby has no MAQ set.
bool CONECT_BD::lobbyMachineOpen() { return hub() && hub()->MAQ; }

// `position` picks the field: true stores a place in pos_temp, which is an int, and false stores
// the 64-bit value in TORNEO_COIN_PENDIENTE.
void CONECT_BD::setTournamentEnd(bool position, int64_t value) {
    if (!hub()) return missing("HUB", position ? "pos_temp" : "TORNEO_COIN_PENDIENTE");
    if (position)
        hub()->pos_temp = static_cast<int>(value); // read within the int range
    else
        hub()->TORNEO_COIN_PENDIENTE = value;
}

void CONECT_BD::openDoors() {
    if (::HUB* lobby = hub()) lobby->abrir_puertas();
}

void CONECT_BD::startLobby() {
    if (::HUB* lobby = hub()) lobby->START_HUB();
}

void CONECT_BD::showInactivePanel(bool show) {
    if (::HUB* lobby = hub()) lobby->NOACTIVO(show);
}

void CONECT_BD::showCouponLine(const std::string& line) {
    if (::HUB* lobby = hub()) lobby->COUPON_ERROR(line);
}

void CONECT_BD::showJackpotWinner() {
    if (::HUB* lobby = hub()) lobby->JACKPOT();
}

void CONECT_BD::showTournamentResult(int id) {
    if (::HUB* lobby = hub()) lobby->CARTEL_TORNEO(id);
}

void CONECT_BD::showNextTournaments() {
    // The panel gets the three texts before the lobby's TORNEO() call. The two steps are
    // independent, so a missing panel does not stop the lobby call.
    if (::NEXTTOURNAMENT* next = nextTournament()) next->CARGAR_NEXT(NEXTTORNEO1, NEXTTORNEO2, SPECIALTORNEO);
    if (::HUB* lobby = hub()) lobby->TORNEO();
}

void CONECT_BD::showNotice() {
    if (::HUB* lobby = hub()) lobby->CARGAR_FULL("AVISO", true);
}

void CONECT_BD::showLoginChoice() {
    if (::HUB* lobby = hub()) lobby->conectar_panel2();
}

void CONECT_BD::closeLoginChoice() {
    if (::HUB* lobby = hub()) lobby->CARGAR_FULL("FACEBOOK", false);
}

void CONECT_BD::showSpinner(bool show) {
    if (::HUB* lobby = hub()) lobby->loading(show);
}

eng::RoutineHandle CONECT_BD::showPopup(std::string MODO, std::string TITULO, std::string MSG, std::string BOTTON) {
    ::HUB* lobby = hub();
    // Without a lobby the caller gets an empty handle, with no popup routine behind it.
    if (!lobby) return {};
    return lobby->CARGAR_POP(std::move(MODO), std::move(TITULO), std::move(MSG), std::move(BOTTON), true, false);
}
