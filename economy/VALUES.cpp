// Coin balance, VIP ladder, experience multiplier and game clock (see VALUES.h).
#include "economy/VALUES.h"

#include "economy/DENOM.h"
#include "economy/SONIDO.h"
#include "economy/datetime.h"
#include "economy/index_keys.h"
#include "economy/lobby_host.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/world.h"

#include <cassert>

namespace economy {

// Climbs one threshold at a time, so a large gain can cross several levels: from level 0, 6,500
// points pass 1,000, 2,000 and 6,000 and stop below 15,000, giving 3. The test against VIP_TOP
// comes first and keeps level + 1 inside the table.
int vipLevelAfter(int level, int64_t points) {
    assert(level >= 0 && level <= VIP_TOP);
    while (level < VIP_TOP && points >= VIP_THRESHOLDS[static_cast<std::size_t>(level + 1)]) ++level;
    return level;
}

void addBalance(eng::Store& store, int64_t coins) {
    store.setLong("BALANCE", saturatingAdd(store.getLong("BALANCE"), coins));
}

void countWin(eng::Store& store, int64_t coins) {
    store.setLong("COIN_WON", saturatingAdd(store.getLong("COIN_WON"), coins));
    // Compares this single win, not the running total, with the record; an equal win writes
    // nothing.
    if (coins > store.getLong("MAJOR")) store.setLong("MAJOR", coins);
}

VipChange addVipPoints(eng::Store& store, int32_t points) {
    VipChange change;
    change.before = readIndexKey(store, "VIP");
    // The sum is made in 64 bits and then clamped, because adding two int32 values could overflow
    // before the clamp saw them.
    const int32_t total = clampToInt32(int64_t{store.getInt("EXP_VIP")} + points);
    store.setInt("EXP_VIP", total);
    change.after = vipLevelAfter(change.before, total);
    if (change.after != change.before) store.setInt("VIP", change.after);
    return change;
}

namespace {

// The end is parsed before the clock, so a bad end is reported even while the clock is unset.
// secondsLeft is written only when both texts parse, and is negative once the boost has ended;
// exactly 0 still counts as running.
Boost boostOf(std::string_view timeXp2, std::string_view hoyTime, int64_t& secondsLeft) {
    if (timeXp2 == NULL_TIME) return Boost::None;
    const auto end = parseDateTime(timeXp2);
    if (!end) return Boost::Unreadable;
    const auto now = parseDateTime(hoyTime);
    if (!now) return Boost::ClockUnknown;
    secondsLeft = secondsBetween(*now, *end);
    return secondsLeft >= 0 ? Boost::Running : Boost::Ended;
}

} // namespace

ExperienceMultiplier experienceMultiplier(std::string_view timeXp2, std::string_view hoyTime, bool betIsMax) {
    ExperienceMultiplier m;
    m.boost = boostOf(timeXp2, hoyTime, m.secondsLeft);
    if (m.boost == Boost::Running) m.multi = 2;
    // The two doublings multiply: boost alone or highest bet alone gives 2, both together give 4.
    if (betIsMax) m.multi *= 2;
    return m;
}

std::string multiplierText(const ExperienceMultiplier& m) {
    if (m.multi == 1) return {};
    std::string text = "Exp x" + std::to_string(m.multi);
    // The time left belongs to the boost, so a multiplier that comes from the bet alone shows just
    // "Exp x2".
    if (m.boost == Boost::Running) text += "\n" + spanText(m.secondsLeft);
    return text;
}

std::optional<std::string> clockPlusOneSecond(std::string_view hoyTime) {
    const auto now = parseDateTime(hoyTime);
    if (!now) return std::nullopt;
    return formatGeneral(addSeconds(*now, 1));
}

// Keno is the fallback, so 0, 16 or a negative number lands there as well.
DenomGame denomGameOf(int maq) {
    if (maq >= 1 && maq <= 15) return DenomGame::Slot;
    return maq == 99 ? DenomGame::Poker : DenomGame::Keno;
}

} // namespace economy

// --- Component: lifecycle and balance -------------------------------------------------------------------------

void VALUES::start() {
    startRoutine(runClock());
    // The clock routine never draws the coin counter, so the starting balance is shown here.
    showBalance();
    const eng::Platform* platform = world().services().platform;
    eng::log::info("NOMBRE DE PAQUETE: " + (platform ? platform->appId() : std::string()));
}

void VALUES::CHANGE_BALANCE(int64_t valor) {
    // The store changes first, because the counter routine takes no new total: it reads the
    // balance back from the store when it redraws.
    economy::addBalance(store(), valor);
    startRoutine(animateBalance(valor));
    callUpdateHeader();
}

int64_t VALUES::MY_BALANCE() const { return store().getLong("BALANCE"); }

// True when valor equals the balance too: with 500 coins, 500 gives true and 499 false.
bool VALUES::IS_MOST_BALANCE(int64_t valor) const { return valor >= MY_BALANCE(); }

void VALUES::MAJOR_COIN(int64_t valor) { economy::countWin(store(), valor); }

// Several may overlap; each shows the store's balance of its own moment, so the last one shows the latest.
eng::Routine VALUES::animateBalance(int64_t valor) {
    // A spend only redraws the counter, after a very short wait. Gains, and a change of 0, go on
    // to the sound and the coin animation.
    if (valor < 0) {
        co_await eng::wait(0.01);
        showBalance();
        co_return;
    }
    playSound(32);
    if (auto* coin = ANIMADOR_MONEDA.get()) coin->setBool("ANIMAR", true);
    co_await eng::wait(0.1);
    showBalance();
    // The handle is resolved again after the wait instead of keeping the earlier pointer across
    // it.
    if (auto* coin = ANIMADOR_MONEDA.get()) coin->setBool("ANIMAR", false);
}

void VALUES::showBalance() {
    if (auto* box = TX_BALANCE.get()) economy::MI_SetNumber(*box, "NEON_AMARILLO", MY_BALANCE());
}

void VALUES::UPDATE_MENU() { callRefrescarMenu(); }

// --- VIP ladder and experience multiplier -----------------------------------------------------------------------

void VALUES::CHANGE_VIP(int32_t valor) {
    eng::Store& s = store();
    const int before = economy::readIndexKey(s, "VIP");
    const int32_t points = economy::clampToInt32(int64_t{s.getInt("EXP_VIP")} + valor);
    s.setInt("EXP_VIP", points);
    const int after = economy::vipLevelAfter(before, points);
    // Leaving here keeps the card closed when no threshold was met. A gain that crosses several
    // levels still opens it once: 2,500 points from level 0 go straight to 2.
    if (after == before) return;
    s.setInt("VIP", after);
    callCargarFull("VIP", true);
    eng::log::info("HAS SUBIDO DE NIVEL VIP " + std::to_string(before) + " --> " + std::to_string(after));
}

void VALUES::COMPROBAR_XP2() {
    eng::Store& s = store();
    const std::string timeXp2 = s.getString("TIME_XP2");
    const auto m = economy::experienceMultiplier(timeXp2, s.getString("HOY_TIME"), betIsMax());
    if (m.boost == economy::Boost::Unreadable)
        eng::log::warn("TIME_XP2 unreadable, boost dropped: \"" + timeXp2 + "\"");
    // Once the text is back to "null", everySecond no longer calls this method each second. The
    // multiplier in m already leaves the boost out, so this same pass shows the right value.
    if (m.boost == economy::Boost::Ended || m.boost == economy::Boost::Unreadable)
        s.setString("TIME_XP2", economy::NULL_TIME);

    // The highest bet raises the multiplier without a boost, so the red look does not prove that a
    // boost is running.
    const bool raised = m.multi > 1;
    const char* style = raised ? "NEON_ROJO" : "NEON_BLANCO";
    if (auto* crystal = xl_cristal.get()) crystal->sprite = raised ? cristal_rojo : cristal_azul;
    if (auto* box = TX_LEVEL.get()) economy::MI_SetText(*box, style, std::to_string(s.getInt("LEVEL")));
    if (auto* box = TX_LEVEL2.get()) economy::MI_SetText(*box, style, "Level");
    for (eng::Object* shown : {GO_XP_RED.get(), GO_XP_BARRA.get()})
        if (shown) shown->setActive(raised);
    // At a multiplier of 1 the text is empty, which clears what the box showed before.
    if (auto* box = TX_XP_RED.get()) economy::MI_SetText(*box, "NEON_ROJO", economy::multiplierText(m));
    s.setInt("EXP_MULTI", m.multi);
}

// --- Game clock -------------------------------------------------------------------------------------------------

// Real time, so the clock goes on while the social network's screens hold the time scale at 0. Each wait starts
// after the tick's work, so ten ticks take a little over a second; the back-end's clock replies correct it.
eng::Routine VALUES::runClock() {
    for (;;) {
        ++decimas;
        const int32_t nowDenom = store().getInt("DENOM");
        const int64_t nowBalance = MY_BALANCE();
        // The multiplier depends on the bet being the highest affordable, so a new bet step or
        // balance calls for a recount within a tick, whoever wrote it to the store. Both
        // remembered values start at 0.
        if (nowDenom != denom || nowBalance != balance) {
            denom = nowDenom;
            balance = nowBalance;
            COMPROBAR_XP2();
        }
        co_await eng::waitReal(0.1);
        // The test follows the wait, so the first second is counted after ten waits, not at the
        // start.
        if (decimas % 10 == 0) everySecond();
    }
}

void VALUES::everySecond() {
    eng::Store& s = store();
    s.setInt("TIMEPLAY", s.getInt("TIMEPLAY") + 1);
    // The clock moves on before the boost is checked at the end, so the time left is measured
    // against the new second.
    const std::string hoy = s.getString("HOY_TIME");
    if (auto next = economy::clockPlusOneSecond(hoy)) {
        s.setString("HOY_TIME", *next);
    } else if (hoy != economy::NULL_TIME && hoy != badClockLogged_) {
        // Left as it is: unset until the back-end's next clock reply replaces it.
        badClockLogged_ = hoy;
        eng::log::warn("HOY_TIME unreadable, game clock not advanced: \"" + hoy + "\"");
    }
    // Without a boost there is no countdown to refresh, and bet changes are picked up by the tick
    // in runClock.
    if (s.getString("TIME_XP2") != economy::NULL_TIME) COMPROBAR_XP2();
}

// --- Links ------------------------------------------------------------------------------------------------------

void VALUES::URL(std::string_view modo) {
    const eng::Settings* settings = world().services().settings;
    eng::Platform* platform = world().services().platform;
    const bool known = modo == "LUMASPIRE" || modo == "MARKET" || modo == "FACEBOOK";
    // Unknown modes leave before the services are checked, so they log nothing, and the last
    // branch below can only mean "FACEBOOK".
    if (!known) return;
    if (!settings || !platform) {
        eng::log::warn("URL \"" + std::string(modo) + "\" not opened: no settings or platform");
        return;
    }
    if (modo == "LUMASPIRE")
        openPage(modo, settings->productStorePage);
    else if (modo == "MARKET")
        openPage(modo, settings->storePagePrefix + platform->appId());
    else
        openPage(modo, settings->socialPage);
}

void VALUES::openPage(std::string_view modo, const std::string& url) {
    // The platform is used without a null check here, so callers must have checked it, as URL
    // does.
    if (!world().services().platform->openUrl(url))
        eng::log::warn("URL \"" + std::string(modo) + "\" not opened: " + url);
}

void VALUES::EMAIL() {
    const eng::Settings* settings = world().services().settings;
    eng::Platform* platform = world().services().platform;
    if (!settings || !platform) {
        eng::log::warn("EMAIL not opened: no settings or platform");
        return;
    }
    // The platform escapes each part of the mailto address, as MyEscapeURL would.
    const std::string subject =
        "Lumaspire - Support ID:" + std::to_string(store().getInt("USER_ID")) + "&" + platform->deviceUniqueId();
    // The subject contains a plain "&", which would start a new field in a mailto address if it
    // were not escaped.
    if (!platform->composeMail(settings->supportMail, subject, ""))
        eng::log::warn("EMAIL not opened to " + settings->supportMail);
}

std::string VALUES::MyEscapeURL(std::string_view url) { return eng::percentEncode(url); }

// --- Calls into other services -----------------------------------------------------------------------------------

void VALUES::skipped(std::string_view object, std::string_view type, std::string_view call) {
    std::string text =
        "no component " + std::string(type) + " on \"" + std::string(object) + "\": " + std::string(call) + " skipped";
    // The whole sentence is the key, so two different calls to one absent component are each
    // logged once.
    if (skippedLogged_.insert(text).second) eng::log::info(text);
}

void VALUES::playSound(int id) {
    if (auto* sound = world().lookup<SONIDO>("SONIDO", "SONIDO")) sound->SONAR(id);
}

economy::LobbyHost* VALUES::lobby(std::string_view call) {
    // Looked up on every call and not kept, so callers must test the result for null each time.
    auto* hub = world().findComponent<economy::LobbyHost>("SCRIPT");
    if (!hub) skipped("SCRIPT", "HUB", call);
    return hub;
}

void VALUES::callUpdateHeader() {
    if (auto* hub = lobby("UPDATE_HEADER")) hub->UPDATE_HEADER();
}

void VALUES::callCargarFull(std::string_view card, bool show) {
    if (auto* hub = lobby("CARGAR_FULL")) hub->CARGAR_FULL(std::string(card), show);
}

void VALUES::callRefrescarMenu() {
    if (auto* hub = lobby("REFRESCARMENU")) hub->REFRESCARMENU();
}

bool VALUES::betIsMax() {
    auto* ladder = world().lookup<DENOM>("DENOM", "DENOM");
    // The stored machine picks whose steps are tested: "MAQ" 7 asks as a slot, 99 as poker and 0
    // as keno.
    return ladder && ladder->DENOM_ISBETMAX(economy::denomGameOf(store().getInt("MAQ")));
}
