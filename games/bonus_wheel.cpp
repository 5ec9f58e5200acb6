/*
 * Gives a bonus wheel its services and the single write that closes a spin. findWheelServices has
 * to run first; the helpers test their handles, so with a service absent the wheel falls silent,
 * runs at factor 1 or leaves the spin unpaid. now() supplies the time from which payAndSchedule
 * counts the next due time, and waitPlayed watches `jugada`, which is only read here.
 */
#include "games/bonus_wheel.h"

#include <string>

#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/VALUES.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "games/wheels.h"
#include "lobby/HUB.h"

void BonusWheel::findWheelServices() {
    // The members carry the names of their types, so `::` is needed to reach the type.
    const eng::World& w = world();
    SONIDO = w.lookup<::SONIDO>("SONIDO", "SONIDO");
    CARTEL_INGAME = w.lookup<::CARTEL_INGAME>("CARTEL_INGAME", "CARTEL_INGAME");
    TIMEAPP = w.lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
    HUB_G = w.lookup<::HUB>("SCRIPT", "HUB");
    VALUES = w.lookup<::VALUES>("VALUES", "VALUES");
}

economy::DateTime BonusWheel::now() const {
    const auto& clock = world().services().deviceClock;
    return games::wheelNow(store().getString("HOY_TIME"), clock ? clock() : eng::CivilTime{});
}

void BonusWheel::sonar(int effect) {
    if (SONIDO) SONIDO->SONAR(effect);
}

float BonusWheel::factor() const { return TIMEAPP ? TIMEAPP->multiplicador : 1.0f; }

// Zero or a negative value reads as 1 too, not just a missing service.
float BonusWheel::multidelta() const { return TIMEAPP && TIMEAPP->multidelta > 0 ? TIMEAPP->multidelta : 1.0f; }

bool BonusWheel::payAndSchedule(std::string_view wheel, int64_t coins, int tutoFrom, std::string_view dueKey,
                                int64_t seconds, const std::function<void()>& more) {
    const std::string what = std::string(wheel) + ": the pay of " + std::to_string(coins);
    if (!VALUES) {
        eng::log::warn(what + " has no coin balance to go to; the spin stays due");
        return false;
    }
    eng::Store& s = store();
    const std::string next = economy::formatGeneral(economy::addSeconds(now(), seconds));
    const eng::BatchResult done = s.batch([&] {
        VALUES->CHANGE_BALANCE(coins);
        // Only a player standing exactly on `tutoFrom` moves on; without the test, a later spin
        // would set a finished tour back to this step.
        if (s.getInt("TUTO") == tutoFrom) s.setInt("TUTO", tutoFrom + 1);
        s.setString(dueKey, next);
        if (more) more();
    });
    if (!done) eng::log::error(what + " was not stored: " + done.error);
    return done.ok();
}

eng::Routine BonusWheel::waitPlayed() {
    auto played = [this] { return jugada; };
    while (!played()) co_await eng::wait(0.2);
    co_await eng::wait(0.2);
}

void BonusWheel::ONE_NOTIFICATION(const char* modo) {
    if (HUB_G) HUB_G->ONE_NOTIFICATION(modo);
}
