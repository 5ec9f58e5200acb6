// The back-end link on "SERVER". Its creation sequence (culture, server clock, link flags, frame rate, screen
// and background wishes, back-end settings, then the first-run profile or the upgrade) decides whether start-up
// may go on: a store that cannot be trusted stops it (nothing is wiped, the reason is kept for the app).
// Then it runs the online services: the connection checks and the start notice, the session routine with the
// login choice and the account, the periodic uploads and polls, the coupon requests, and the reply dispatcher
// that applies every back-end reply to the store and the lobby.
//
// Files: CONECT_BD.cpp (creation, posting, the lobby calls), CONECT_BD_reply.cpp (the dispatcher),
// CONECT_BD_session.cpp (connection checks, session routine, account), CONECT_BD_periodic.cpp (uploads, polls,
// coupons).
#pragma once
#include "backend/profile_catalogue.h"
#include "backend/protocol.h"
#include "backend/reply.h"
#include "engine/component.h"
#include "engine/handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace eng {
class Object;
class Platform;
class WebRequest;
} // namespace eng

namespace backend {
// Coins each use of the player's own referral code pays.
inline constexpr int64_t REFERRAL_COINS = 25'000;
} // namespace backend

struct HUB;
struct VALUES;
struct MECANIC_SLOT;
struct Facebook_mio;
struct NEXTTOURNAMENT;
struct TOURNAMENT;

struct CONECT_BD : eng::Component {
    eng::Handle<::NEXTTOURNAMENT> NEXTTOURNAMENT;
    eng::Handle<::HUB> HUB;
    eng::Handle<::VALUES> VALUES;
    eng::Handle<::TOURNAMENT> TOURNAMENT;
    eng::Handle<eng::Object> internet_out;      // the no-internet banner
    eng::Handle<eng::Object> internet_servidor; // the back-end-unreachable banner
    eng::Handle<::MECANIC_SLOT> MECANIC_SLOT;
    eng::Handle<Facebook_mio> FACE;
    std::string NEXTTORNEO1, NEXTTORNEO2, SPECIALTORNEO;
    std::string URL; // back-end base address; an endpoint's address is URL + its name
    std::string MODO_COUPON;
    std::string PASW; // shared password, the first field of every form; never logged
    int TEMP_FOR = 0;
    bool YAEXISTE = false;
    int CONECTAR_MODO = 0; // 0 none yet, 1 social network, 2 guest
    bool B_NOACTIVO = false;
    bool CONECTION_INTERNET_V2 = false;
    bool CONECTION_SERVIDOR_V2 = false;
    bool BANEADO = false;
    bool CARGANDO_NEXT = false;

    // The creation sequence: runs once, when the scene makes "SERVER".
    void awake() override;
    void onApplicationPause(bool paused) override;

    bool startupFailed() const { return !startupError_.empty(); }
    // Why start-up stopped; empty while it has not.
    const std::string& startupError() const { return startupError_; }
    // What the creation sequence found in the store; empty before it ran.
    std::optional<backend::ProfileStart> profileStart() const { return profileStart_; }

    // Reply dispatcher: every member of a reply text, in document order. False (nothing applied) when the
    // text is no JSON.
    bool RECIBIR_JSON(std::string_view reply);
    void RECIBIR_JSON_DIV(const backend::ReplyValue& value, std::string_view key);

    // Connection checks and the start notice.
    eng::Routine COMPROBANDO_CONEXION(double DELAY);
    eng::Routine BALIZA_INTERNET();
    eng::Routine BALIZA_SERVIDOR();
    // 0 connected, 1 back-end unreachable, 2 no internet.
    int HAY_CONEXION() const;

    // Session routine, account and later logins.
    eng::Routine RUTINA();
    eng::Routine COMPROVAR_CUENTA();
    eng::Routine VALORES_SERVER();
    eng::Routine RECONECTAR();
    eng::Routine ACTIVAR();

    // Periodic uploads and polls, and the requests made on occasion.
    eng::Routine REFRESCARBD();
    eng::Routine TORNEOBD();
    eng::Routine REFRESCARRATE();
    eng::Routine JACKPOT_INITION();
    eng::Routine TOURNAMENT_NEXT();
    eng::Routine UPDATEHORA();
    eng::Routine JACKPOT_GANADOR();
    void REINICIARRATE();

    // Coupons and referral codes, each awaited by the coupon panel.
    eng::Routine CHECK_COUPON(std::string code);
    eng::Routine CHECK_COUPON_REF(std::string code);
    eng::Routine CHECK_MISREF();
    eng::Routine CHECK_YOURCODE_REF();

    // The longest the session waits for the social step before going on as after a failed login.
    static constexpr double SOCIAL_STEP_LIMIT = 60;

private:
    void applyDeviceWishes(eng::Platform& platform);
    void takeSettings();
    void startProfile(eng::Platform& platform);
    void stopStartup(const std::string& why);
    void startOnlineServices();

    // Posts an endpoint's form; the reply is the request's result once done.
    std::shared_ptr<eng::WebRequest> post(backend::Endpoint endpoint, const eng::FormFields& extras = {});
    // Posts, waits and applies the reply unless the request failed; `*ok` (when given) tells which.
    eng::Routine exchange(backend::Endpoint endpoint, eng::FormFields extras = {}, bool* ok = nullptr);
    // Waits until `flag` reads 1, polling every `every` seconds of game time.
    eng::Routine waitForTempFor(double every);
    eng::Routine socialStep();
    void startPeriodicRoutines();

    // The dispatcher's parts.
    void applyRestore(const backend::ReplyValue& value, std::string_view key);
    bool applyStoreKey(const backend::ReplyValue& value, std::string_view key);
    bool applyTournament(const backend::ReplyValue& value, std::string_view key);
    bool applyPanel(const backend::ReplyValue& value, std::string_view key);
    void applyPanelRow(::TOURNAMENT& panel, const backend::ReplyValue& value, std::string_view key, int row);
    void applyClock(const backend::ReplyValue& value, std::string_view key);
    void applyGift();
    void applyCouponResult(const backend::ReplyValue& value);
    void applyWeights(std::string_view key, const std::string& text);
    void changeBalance(int64_t coins);
    void refused(std::string_view key, const backend::ReplyValue& value, std::string_view why);

    // Calls into the lobby, the economy, the slot controller and the tournament panels; each is logged and
    // skipped while its component is missing.
    ::HUB* hub();
    ::VALUES* values();
    ::MECANIC_SLOT* slot();
    ::TOURNAMENT* tournament();
    ::NEXTTOURNAMENT* nextTournament();
    void missing(std::string_view component, std::string_view call);
    bool lobbyMachineOpen();
    void setTournamentEnd(bool position, int64_t value);
    void openDoors();
    void startLobby();
    void showInactivePanel(bool show);
    void showCouponLine(const std::string& line);
    void showJackpotWinner();
    void showTournamentResult(int id);
    void showNextTournaments();
    void showNotice();
    void showLoginChoice();
    void closeLoginChoice();
    void showSpinner(bool show);
    eng::RoutineHandle showPopup(std::string MODO, std::string TITULO, std::string MSG, std::string BOTTON);

    std::string startupError_;
    std::optional<backend::ProfileStart> profileStart_;
    bool periodicStarted_ = false;
    std::string internetCheckUrl_;
    std::set<std::string, std::less<>> missingLogged_;
};
