// The lobby controller's start, frame step, tap dispatch and cashier navigation (see HUB.h).
#include "lobby/HUB.h"

#include "backend/CONECT_BD.h"
#include "economy/CARTELES_HUB.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/VALUES.h"
#include "economy/numbers.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/world.h"
#include "games/BONUS_XL.h"
#include "games/KENO_CS.h"
#include "games/RULETA_CS.h"
#include "lobby/ADS_MEDIA.h"
#include "lobby/DEBUG_BETA.h"
#include "lobby/HUB_back.h"
#include "lobby/LOBBY_MOVE.h"
#include "lobby/TOURNAMENT.h"
#include "lobby/coupons.h"
#include "lobby/enter_create_maq.h"
#include "lobby/header.h"
#include "lobby/panels.h"
#include "slots/MECANIC_SLOT.h"

namespace {

// Fills a handle only while it is empty, so a reference that is already bound is kept rather than
// replaced by the lookup.
template <class T>
void findOnce(const eng::World& world, eng::Handle<T>& handle, std::string_view object, std::string_view type) {
    if (!handle) handle = world.lookup<T>(object, type);
}

// An empty handle is skipped, so callers can pass panels that are not set, such as PANEL_ACTUAL
// while the cashier is closed.
void show(const eng::Handle<eng::Object>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

constexpr float MOVED_PX = 20; // sideways travel that marks a press as moved
constexpr float TAP_PX = 50;   // a release this far or farther from the press is no tap
// In seconds: a press held this long or longer reaches C_CLICK as "LONG", a shorter one as
// "SHORT".
constexpr double LONG_PRESS = 0.2;
constexpr double PANEL_HIDE_DELAY = 0.5;

} // namespace

namespace lobby {

// Machine 2 opens at level 5 and machine 3 at level 10: for id 3 the limit is 5 * 3 - 5 = 10, so
// level 9 is locked and level 10 is not.
bool machineLocked(int id, int level) { return id != 1 && level < 5 * id - 5; }

} // namespace lobby

// --- Start ------------------------------------------------------------------------------------------------------

// Everything a tap can reach is bound here, so taps that come before START_HUB find their services.
void HUB::awake() {
    const eng::World& w = world();
    findOnce(w, SONIDO, "SONIDO", "SONIDO");
    findOnce(w, CARTELES_HUB, "CARTELES_HUB", "CARTELES_HUB");
    findOnce(w, CARTEL_INGAME, "CARTEL_INGAME", "CARTEL_INGAME");
    findOnce(w, MECANIC_SLOT, "MAQ", "MECANIC_SLOT");
    findOnce(w, CONECT_BD, "SERVER", "CONECT_BD");
    findOnce(w, TOURNAMENT, "TOURNAMENT", "TOURNAMENT");
    findOnce(w, ADS_MEDIA, "ADS", "ADS_MEDIA");
    findOnce(w, CARTELERIA, "CARTELERIA", "CARTELERIA");
    findOnce(w, CREATE_MAQ, "MAQ", "CREATE_MAQ");
    findOnce(w, LOBBY_MOVE, "LOBBY_MOVE", "Drag");
    findOnce(w, VALUES, "VALUES", "VALUES");
    // May stay empty; multiplicador() then answers 1.
    timeApp_ = w.findComponent<TIMEAPP>("TIMESCALE");
    if (!BOTONERA_ASCENSOR) BOTONERA_ASCENSOR = w.findAny("BOTONERA_ASCENSOR");
}

void HUB::START_HUB() {
    // The VIP lists are filled with push_back, so running this block twice would append a second
    // set of rows and leave the lists longer than the level range.
    if (!started_) {
        started_ = true;
        VALUES = world().lookup<::VALUES>("VALUES", "VALUES");
        for (std::size_t l = 0; l < lobby::VIP_ROWS.size(); ++l) {
            // Rows and thresholds are joined by index: VIP_THRESHOLDS needs an entry for each row
            // of VIP_ROWS, in the same level order.
            const lobby::VipRow& row = lobby::VIP_ROWS[l];
            VIP_PUNTOS.push_back(economy::VIP_THRESHOLDS[l]);
            VIP_NAME.emplace_back(row.name);
            VIP_CREDITOS.push_back(row.creditos);
            VIP_BONUS.push_back(row.bonus);
            VIP_TORNEOS.push_back(row.torneos);
        }
        MAQ = false;
        if (CARTELES_HUB) CARTELES_HUB->START_CARTELES();
        loading(false);
        if (VALUES) VALUES->COMPROBAR_XP2();
        sonar(14);
    }
    // Outside the first-call block, so a later START_HUB can show the buttons once "TUTO" has
    // passed 2. This is one step later than the tour check in dispatch, which accepts 2.
    if (store().getInt("TUTO") > 2) show(BOTONERA_ASCENSOR, true);
}

// --- Frame step -------------------------------------------------------------------------------------------------

void HUB::update() {
    backKey();
    readPointer();
}

// A press records where and when it began, sideways travel while held sets MOVIDO, and the release
// decides whether it was a tap and how long it lasted.
void HUB::readPointer() {
    const eng::Input& in = world().input();
    const float x = in.pointerPosition().x;
    if (in.pointerDown()) {
        // Cleared only by a new press, so MOVIDO stays true after the release and also when the
        // pointer comes back to where it started.
        MOVIDO = false;
        temps = time().time;
        pos_x = economy::roundToInt(x);
    } else if (in.pointerHeld() && (x <= pos_x - MOVED_PX || x >= pos_x + MOVED_PX)) {
        MOVIDO = true;
    }
    if (!in.pointerUp()) return;
    const bool isLong = time().time - temps >= LONG_PRESS;
    // Only the sideways distance between press and release is compared, and MOVIDO plays no part.
    // With a press at 300, releases strictly between 250 and 350 are taps; exactly 250 or 350 is
    // not.
    if (x > pos_x - TAP_PX && x < pos_x + TAP_PX) C_CLICK(isLong ? "LONG" : "SHORT");
}

// Copies the lobby's situation into a plain BackState, lets the pure lobby::backKey choose, then
// carries out the answer. New conditions belong in the state and the decision, and this method
// only gathers and acts.
void HUB::backKey() {
    if (!world().input().backPressed()) return;
    const eng::Store& s = store();
    lobby::BackState state;
    state.tuto = s.getInt("TUTO");
    state.deviceInactive = CONECT_BD && CONECT_BD->B_NOACTIVO;
    // The mode is passed on only while a card object is up; otherwise the state keeps its default
    // card.
    if (CARTEL_TEMP) state.card = cardMode_;
    state.pop = MODO_POP;
    const ::BONUS_XL* xl = hourlyWheel();
    state.xlReady = xl && xl->ISREADY();
    state.blocker = BLOQUEADOR && BLOQUEADOR->activeInHierarchy();
    // False while the overlay is closing, so a second back press during the half-second hide is
    // not taken as another request to close the cashier.
    state.panel = cashierOpen();
    state.maq = MAQ;
    state.poker = POKER;
    // The mere presence of this object counts as the hand blocking the exit; the same test guards
    // the SlotLobby tap.
    state.pokerHandBlocks = world().find("DATA_MACHINE/BLOCK") != nullptr;
    state.slotBusy = slotBusy();
    state.enkeno = ENKENO;
    const ::KENO_CS* table = keno();
    state.kenoRound = table && table->ENRONDA;
    const lobby::BackDecision d = lobby::backKey(state);
    // The three flags are tested separately from the step, so one decision can combine them with
    // each other and with a step. The card goes first, before any wheel spin or pop-up action.
    if (d.closeCard) CARGAR_FULL(cardMode_, false);
    if (d.startXlSpin) {
        cardPaid_ = true; // as "EXIT_XL": the card's buttons are done
        if (::BONUS_XL* wheel = hourlyWheel()) wheel->SPIN(1);
    }
    // The false argument takes the pop-up's back path, not its main button.
    if (d.closePop) QUITAR_POP("MAQBLOCK", false);
    switch (d.step) {
    case lobby::BackStep::None: break;
    case lobby::BackStep::CloseCashier: closeCashier(); break;
    case lobby::BackStep::LeavePoker: saliramaq(); break;
    case lobby::BackStep::PokerRefused: sonar(20); break;
    case lobby::BackStep::SlotStays:
        if (MECANIC_SLOT) MECANIC_SLOT->AUTOPLAY_M();
        break;
    case lobby::BackStep::SlotLeaves:
        if (MECANIC_SLOT) MECANIC_SLOT->AUTOPLAY_M();
        // The busy flags are read again after AUTOPLAY_M, so the player leaves only if the machine
        // is idle at this point.
        if (!slotBusy()) saliramaq();
        break;
    case lobby::BackStep::KenoToLobby:
        ENKENO = false;
        if (::KENO_CS* table = keno()) table->PASAR_MODO_LOBBY();
        break;
    case lobby::BackStep::AskExit:
        // This only asks; the app is not closed here.
        CARGAR_POP("EXIT_APP", "EXIT", "ARE YOU SURE YOU WANT TO EXIT?", "YES, EXIT THE APP", true, false);
        break;
    }
}

// Any one of the four flags keeps the player at the machine. Without a slot controller the answer
// is false, so a missing one does not block leaving.
bool HUB::slotBusy() const {
    const ::MECANIC_SLOT* slot = MECANIC_SLOT.get();
    return slot && (slot->GIRANDO || slot->BLOCK_SPIN || slot->BLOCK_MAQ || slot->MOSTRANDO_CARTEL);
}

// --- Tap dispatch -----------------------------------------------------------------------------------------------

void HUB::C_CLICK(std::string_view modo) {
    // The 2D interface is asked first and a hit there ends the tap, even when its name maps to
    // Tap::None. Otherwise a tap on a panel would also reach the cabinet behind it.
    const eng::Vec2 at = world().input().pointerPosition();
    if (eng::Object* hit = hit2D(at)) {
        dispatch(lobby::tap2D(hit->name(), hit->tag == "split"), *hit, modo);
        return;
    }
    if (eng::Object* hit = hit3D(at)) dispatch(lobby::tap3D(hit->name(), hit->tag == "split"), *hit, modo);
}

eng::Object* HUB::hit2D(eng::Vec2 screen) const {
    const eng::Camera* camera = C_HUB.get();
    if (!camera) return nullptr;
    const eng::Vec3 p = camera->screenToWorldPoint(screen);
    // The camera's culling mask limits the test to layers this camera draws, so objects on other
    // layers cannot take the tap.
    return eng::hitTest2D(world(), {p.x, p.y}, camera->cullingMask);
}

eng::Object* HUB::hit3D(eng::Vec2 screen) const {
    const eng::Camera* camera = C_3D.get();
    // With the 3D camera switched off, nothing in the rooms can be tapped.
    if (!camera || !camera->isActiveAndEnabled()) return nullptr;
    const auto hit = eng::raycast(world(), camera->screenPointToRay(screen), camera->farPlane, camera->hitMask());
    return hit ? hit->object : nullptr;
}

// Carries out the action that the tap table found for the object hit. Cards, ads and keno have
// their own handlers, and what is not listed here falls through to the cashier.
void HUB::dispatch(const lobby::TapAction& tap, eng::Object& hit, std::string_view modo) {
    using lobby::Tap;
    // Holds back just the Focus and Ascensor actions; the other cases do not look at the tour.
    const bool tourOver = store().getInt("TUTO") >= 2;
    switch (tap.tap) {
    case Tap::None: return;
    case Tap::Focus:
        if (tourOver && stageMoves()) {
            sonar(2);
            // stageMoves() is false when LOBBY_MOVE is empty, so the handle needs no test of its
            // own here.
            LOBBY_MOVE->FOCUS_ATAJO(true, tap.number);
        }
        return;
    case Tap::Avatar:
        sonar(2);
        if (CARTELERIA) CARTELERIA->CHANGEAVATAR(&hit, tap.number);
        return;
    case Tap::Marco: eng::log::info("MARCO " + std::to_string(tap.number)); return;
    case Tap::Ascensor:
        if (tourOver && stageMoves()) sonar(10);
        return;
    case Tap::ExitFull:
    case Tap::AvisoAceptar:
    case Tap::WelcomeFree:
    case Tap::Claim:
    case Tap::RateOk:
    case Tap::UrlLumaspire:
    case Tap::PopButton:
    case Tap::PopExit: tapCard(tap.tap); return;
    case Tap::CouponUrl:
        if (VALUES) VALUES->URL("FACEBOOK");
        return;
    case Tap::NextShow:
        if (CARTELES_HUB) CARTELES_HUB->TOURNAMENT_NEXT_M();
        return;
    case Tap::EventosShow:
        if (CARTELES_HUB && !CARTELES_HUB->GANANDO) CARTELES_HUB->EVENTO_SHOW(true);
        return;
    case Tap::SlotLobby:
        // Without an open machine there is nothing to leave.
        if (!MAQ) return;
        if (POKER) {
            if (world().find("DATA_MACHINE/BLOCK"))
                sonar(20);
            else
                saliramaq();
            return;
        }
        // Same order as the back key's SlotLeaves step: AUTOPLAY_M first, then the busy test
        // decides whether the player stands up.
        if (MECANIC_SLOT) MECANIC_SLOT->AUTOPLAY_M();
        if (!slotBusy()) saliramaq();
        return;
    case Tap::IrTerminos:
    case Tap::IrPoliticas: {
        const eng::Settings* settings = world().services().settings;
        eng::Platform* platform = world().services().platform;
        // Stands in when no settings are supplied. It must outlive the reference `given`, which
        // may be bound to it until the end of this case.
        const eng::Settings defaults;
        const eng::Settings& given = settings ? *settings : defaults;
        const std::string& url = tap.tap == Tap::IrTerminos ? given.termsUrl : given.privacyUrl;
        // A missing platform and a refused page end in the same warning, and openUrl is not called
        // without a platform.
        if (!platform || !platform->openUrl(url)) eng::log::warn("page not opened: " + url);
        return;
    }
    case Tap::CloseApp: CLOSEAPP(); return;
    case Tap::SlotCabinet: entraramaq(tap.number, &hit); return;
    case Tap::PokerCabinet: entrarapoker(tap.level, &hit, tap.number); return;
    case Tap::NewApp: CARGAR_FULL("NEWAPP", true); return;
    case Tap::Cono:
        // Below level 3 the tap is ignored.
        if (store().getInt("LEVEL") >= 3 && LOBBY_MOVE) LOBBY_MOVE->QUITAR_CONO(false);
        return;
    case Tap::Setting:
        sonar(2);
        // The object's name selects the setting. The store is changed before CARGARMENU so that
        // the menu is refreshed from the new value.
        lobby::applySetting(store(), hit.name());
        CARGARMENU();
        return;
    case Tap::Icon:
    case Tap::CouponPanel:
        // The page is looked up on the lobby controller's own object, so without a Coupons
        // component there the tap does nothing.
        if (auto* page = object().get<Coupons>()) page->tap(hit, hit.name(), tap.number);
        return;
    case Tap::FreeCoins:
    case Tap::OutcoinAds:
    case Tap::FullXl:
    case Tap::ExitXl:
    case Tap::XlSpin: tapAds(tap.tap); return;
    case Tap::TorneoCurrent:
        if (TOURNAMENT) TOURNAMENT->M_PREMIOS();
        return;
    case Tap::TorneoNext:
        if (TOURNAMENT) TOURNAMENT->M_NEXT();
        return;
    case Tap::HubPrize:
        if (TOURNAMENT) TOURNAMENT->mostrar_prize();
        return;
    case Tap::LoginFacebook:
    case Tap::LoginInvitado:
        // Only records the choice, 1 for the Facebook button and 2 for the other; no routine is
        // started here.
        if (CONECT_BD) CONECT_BD->CONECTAR_MODO = tap.tap == Tap::LoginFacebook ? 1 : 2;
        return;
    case Tap::DeviceActivar:
        // Started on CONECT_BD rather than on this component, so the routine belongs to the
        // back-end link and not to the lobby.
        if (CONECT_BD) CONECT_BD->startRoutine(CONECT_BD->ACTIVAR());
        return;
    case Tap::IraConectar2: IRAFACEBOOK(); return;
    case Tap::Debug:
        if (auto* debug = object().get<DEBUG_BETA>()) debug->CAPTURAR();
        return;
    case Tap::SlotLobbyKeno:
    case Tap::KenoPlay:
    case Tap::KenoReset:
    case Tap::KenoRandom:
    case Tap::KenoBetMas:
    case Tap::KenoBetMenos:
    case Tap::KenoCasilla: tapKeno(tap, modo); return;
    case Tap::RuletaSpin:
        if (::RULETA_CS* wheel = dailyWheel()) wheel->SPIN();
        return;
    // The cashier's own default ignores what it does not know, so a new Tap value without a case
    // in either switch is dropped without a log line.
    default: dispatchCashier(tap.tap); return;
    }
}

void HUB::tapKeno(const lobby::TapAction& tap, std::string_view modo) {
    using lobby::Tap;
    ::KENO_CS* table = keno();
    // The keno room comes and goes, and keno() gives nullptr while it is not built.
    if (!table) return;
    switch (tap.tap) {
    case Tap::SlotLobbyKeno: table->PASAR_MODO_LOBBY(); return;
    // The one keno action that receives the press length, "SHORT" or "LONG".
    case Tap::KenoPlay: table->PLAY(modo); return;
    case Tap::KenoReset: table->RESET(); return;
    case Tap::KenoRandom: table->RANDOM(); return;
    case Tap::KenoBetMas: table->CARGADENOM(1); return;
    case Tap::KenoBetMenos: table->CARGADENOM(-1); return;
    case Tap::KenoCasilla: table->SELECTION(tap.number); return;
    default: return;
    }
}

// --- Cashier navigation -----------------------------------------------------------------------------------------

void HUB::dispatchCashier(lobby::Tap tap) {
    using lobby::Tap;
    // Read once before any case acts, because opening or switching a panel changes PANEL_ACTUAL
    // and with it the answer.
    const bool open = cashierOpen();
    // Shared by the three ways to the VIP page. It opens the overlay when closed and just swaps
    // the page when open, then fills the page.
    auto showVip = [&] {
        MOSTRARBACK(true);
        if (open)
            switchPanel(PANEL_VIP);
        else
            openCashier(PANEL_VIP);
        CARGARVIP();
    };
    switch (tap) {
    case Tap::HubMenu:
        // The menu button does nothing while the cashier is up or the menus are blocked.
        if (BLOCK_MENUS || open) return;
        MOSTRARBACK(false);
        openCashier(PANEL_INICIAL);
        return;
    case Tap::HubVip:
        if (!BLOCK_MENUS && !open) showVip();
        return;
    case Tap::TarjetaVip:
        if (!open) showVip();
        return;
    case Tap::VipBenefits:
        // Takes the card away first, then goes to the VIP page whether or not the cashier is
        // already open.
        CARGAR_FULL("NOSE", false);
        showVip();
        return;
    case Tap::HubCerdo:
        // BLOCK_MENUS stops this button but not IraCerdito, which shares the rest of the steps.
        if (BLOCK_MENUS) return;
        [[fallthrough]];
    case Tap::IraCerdito:
        MOSTRARBACK(true);
        if (open)
            switchPanel(PANEL_FREE);
        else
            openCashier(PANEL_FREE);
        CARGARCERDO();
        sonar(28);
        return;
    // From here on, most page buttons call switchPanel directly: they change the page but do not
    // bring up the "CAJERO" overlay. ClaimLogro and IrAvatar can open it.
    case Tap::IraInicial:
        MOSTRARBACK(false);
        switchPanel(PANEL_INICIAL);
        return;
    case Tap::IraMenu:
        MOSTRARBACK(true);
        CARGARMENU();
        switchPanel(PANEL_MENU);
        return;
    case Tap::IraVip:
        MOSTRARBACK(true);
        switchPanel(PANEL_VIP);
        CARGARVIP();
        return;
    case Tap::IraVipInfo:
        MOSTRARBACK(true);
        switchPanel(PANEL_VIPINFO);
        return;
    case Tap::IraLogros:
        MOSTRARBACK(true);
        switchPanel(PANEL_LOGROS);
        CARGARSTAST();
        return;
    case Tap::ClaimLogro:
        MOSTRARBACK(true);
        if (open)
            switchPanel(PANEL_LOGROS);
        else
            openCashier(PANEL_LOGROS);
        if (CARTELES_HUB) CARTELES_HUB->LOGROS_SHOW(false, "", "", false);
        return;
    case Tap::IraCoupon:
        MOSTRARBACK(true);
        switchPanel(PANEL_COUPON);
        if (auto* page = object().get<Coupons>()) page->openPage();
        return;
    case Tap::IraAvatar:
        MOSTRARBACK(true);
        switchPanel(PANEL_AVATAR);
        return;
    case Tap::IrAvatar:
        if (open) return;
        MOSTRARBACK(true);
        openCashier(PANEL_AVATAR);
        return;
    case Tap::IraMarco:
        MOSTRARBACK(true);
        switchPanel(PANEL_MARCO);
        return;
    case Tap::CajeroExit: closeCashier(); return;
    case Tap::CajeroEmail:
        if (VALUES) VALUES->EMAIL();
        return;
    default: return;
    }
}

void HUB::openCashier(eng::Handle<eng::Object> panel) {
    // A panel hide still pending from the last close must not hide this opening.
    stopRoutine(resetting_);
    sonar(10);
    if (CARTELERIA) CARTELERIA->CARGAR_CARTEL("CAJERO");
    // After a quick close and reopen, PANEL_ACTUAL still holds the old page, which switchPanel
    // hides if the new one differs.
    switchPanel(panel);
}

// Shown and not being closed: a closing overlay opens anew rather than switching pages inside it.
bool HUB::cashierOpen() const { return PANEL_ACTUAL && resetting_.done(); }

void HUB::switchPanel(eng::Handle<eng::Object> panel) {
    // Asking for the page already shown does not switch it off and on again.
    if (PANEL_ACTUAL.get() != panel.get()) show(PANEL_ACTUAL, false);
    show(panel, true);
    PANEL_ACTUAL = panel;
}

void HUB::closeCashier() {
    sonar(10);
    if (CARTELERIA) CARTELERIA->OCULTAR_CARTEL("CAJERO");
    // PANEL_ACTUAL stays set until the delayed hide has run; cashierOpen() covers the gap by also
    // checking that routine.
    resetando_pantalla();
}

eng::RoutineHandle HUB::resetando_pantalla() {
    // Closing again during the delay starts the half second anew, so at most one hide is pending.
    stopRoutine(resetting_);
    resetting_ = startRoutine(RESETANDO());
    return resetting_;
}

eng::Routine HUB::RESETANDO() {
    // The stage is released before the wait, so it need not wait for the panel to be hidden.
    releaseStage(StageHold::Cashier);
    // Keeps the page visible for half a second after the overlay was told to go, instead of
    // emptying it at once.
    co_await eng::wait(PANEL_HIDE_DELAY);
    show(PANEL_ACTUAL, false);
    // An empty handle marks the cashier as closed, so a later openCashier has no old page to hide.
    PANEL_ACTUAL.reset();
}

void HUB::MOSTRARBACK(bool bo) {
    sonar(2);
    // The button is touched only when its state changes, while the sound above plays on each call.
    // Asking for true twice gives two sounds and one showBackButton.
    if (bo != back_st && CARTELERIA) CARTELERIA->showBackButton(bo);
    back_st = bo;
}

void HUB::UPDATE_HEADER() {
    if (CARTELERIA) CARTELERIA->DATA_HEADER();
}

void HUB::REFRESCARMENU() {
    UPDATE_HEADER();
    CARGARCERDO();
    CARGARVIP();
}

// The level is read from the store on each call, so a level gained during play counts at once.
bool HUB::BLOQUEADOS(int ID) const { return lobby::machineLocked(ID, store().getInt("LEVEL")); }

void HUB::CLOSEAPP() {
    notBuilt("CONECT_BD cerrarsesion");
    // Without a platform nothing quits and the call ends after the log line.
    if (auto* platform = world().services().platform) platform->quit();
}

void HUB::IRAFACEBOOK() {
    if (CONECT_BD) CONECT_BD->startRoutine(CONECT_BD->RECONECTAR());
}

// --- Helpers ----------------------------------------------------------------------------------------------------

void HUB::sonar(int id) const {
    if (SONIDO) SONIDO->SONAR(id);
}

// Without TIMEAPP the factor is 1, which leaves a value multiplied by it unchanged.
float HUB::multiplicador() const { return timeApp_ ? timeApp_->multiplicador : 1.0f; }

void HUB::holdStage(StageHold h) {
    if (LOBBY_MOVE) LOBBY_MOVE->hold(h);
}

void HUB::releaseStage(StageHold h) {
    if (LOBBY_MOVE) LOBBY_MOVE->release(h);
}

// False also when there is no stage, which lets callers use LOBBY_MOVE directly after a true
// answer.
bool HUB::stageMoves() const { return LOBBY_MOVE && LOBBY_MOVE->MOVER(); }

// Calls into components not in the scene yet: logged once each, then skipped.
void HUB::notBuilt(std::string_view call) const {
    std::string line = "HUB: " + std::string(call) + " not built yet: skipped";
    // insert reports true only for a line not yet in the set, so repeated calls log once while
    // different call names each get their own line. The set is mutable because this method is
    // const.
    if (notBuiltLogged_.insert(line).second) eng::log::info(line);
}
