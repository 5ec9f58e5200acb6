// The periodic uploads and polls, the requests made on occasion, and the coupon and referral requests (see
// CONECT_BD.h). A failed request is dropped; the routine goes on at its next period. The state upload, the
// tournament poll and the statistics upload wait in real time, the others in game time.
#include "backend/CONECT_BD.h"

#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/TOURNAMENT.h"
#include "slots/MECANIC_SLOT.h"

using backend::Endpoint;

namespace {

constexpr const char* NO_INTERNET = "NO TIENES INTERNET";

// One extra field. GCC 12 cannot take a braced list inside a co_await expression.
eng::FormFields fields(std::string name, std::string value) { return {{std::move(name), std::move(value)}}; }

} // namespace

// Each routine re-arms by going round its loop, as a fresh copy of itself would.
void CONECT_BD::startPeriodicRoutines() {
    // A later login runs the session upload again; one set of periodic routines serves the whole run.
    if (periodicStarted_) return;
    periodicStarted_ = true;
    startRoutine(REFRESCARBD());
    startRoutine(TORNEOBD());
    startRoutine(REFRESCARRATE());
    startRoutine(JACKPOT_INITION());
}

eng::Routine CONECT_BD::REFRESCARBD() {
    do {
        while (HAY_CONEXION() != 0) co_await eng::waitReal(5);
        co_await eng::waitReal(5);
        if (!B_NOACTIVO) co_await exchange(Endpoint::V3_REFRESCO);
    } while (!BANEADO);
}

eng::Routine CONECT_BD::TORNEOBD() {
    do {
        int offline = 0;
        while (HAY_CONEXION() != 0) {
            offline += 2;
            co_await eng::waitReal(2);
            const int code = HAY_CONEXION();
            if (offline > 10 && code != 0)
                if (::TOURNAMENT* panel = tournament())
                    panel->ESTADO(code == 1 ? "OFFLINE_SERVER" : "OFFLINE_INTERNET");
        }
        const float pending = slot() ? slot()->PUNTOS_TORNEO : 0.0f;
        co_await exchange(Endpoint::V4_TORNEO, fields("PUNTOS_TORNEO", backend::encodeFloat(pending)));
        co_await eng::waitReal(3);
    } while (!BANEADO);
}

eng::Routine CONECT_BD::REFRESCARRATE() {
    for (;;) {
        while (HAY_CONEXION() != 0) co_await eng::waitReal(20);
        co_await eng::waitReal(50);
        if (!B_NOACTIVO) {
            eng::FormFields statistics = fields("SPIN_ALL", backend::spinAll(store()));
            statistics.emplace_back("WIN_ALL", backend::winAll(store()));
            co_await exchange(Endpoint::RATE, std::move(statistics));
        }
    }
}

eng::Routine CONECT_BD::JACKPOT_INITION() {
    for (;;) {
        while (HAY_CONEXION() != 0) co_await eng::wait(5);
        co_await exchange(Endpoint::JACKPOT);
        co_await eng::wait(50);
    }
}

eng::Routine CONECT_BD::TOURNAMENT_NEXT() {
    // The guard is held from entry to every exit, a cancelled routine included.
    if (CARGANDO_NEXT) co_return;
    struct Guard {
        eng::Handle<CONECT_BD> link;
        ~Guard() {
            if (link) link->CARGANDO_NEXT = false;
        }
    } guard{this};
    CARGANDO_NEXT = true;
    while (HAY_CONEXION() != 0) co_await eng::wait(5);
    co_await exchange(Endpoint::NEXTTORNEO);
}

eng::Routine CONECT_BD::UPDATEHORA() {
    if (HAY_CONEXION() != 0) {
        co_await eng::nextFrame();
        co_return;
    }
    co_await exchange(Endpoint::UPDATEHORA);
}

// Sent once: the back-end could not tell a resend from a second win.
eng::Routine CONECT_BD::JACKPOT_GANADOR() {
    bool sent = false;
    const int factor = backend::jackpotBetFactor(store().getInt("DENOM"));
    co_await exchange(Endpoint::JACKPOT_WIN, fields("APUESTA", backend::encodeWhole(factor)), &sent);
    if (!sent) eng::log::warn("jackpot win report not delivered; not sent again");
}

// ---- Coupons and referral codes -----------------------------------------------------------------------------

eng::Routine CONECT_BD::CHECK_COUPON(std::string code) {
    bool ok = false;
    co_await exchange(Endpoint::COUPON, fields("COUPON", code), &ok);
    if (!ok) showCouponLine(NO_INTERNET);
}

eng::Routine CONECT_BD::CHECK_COUPON_REF(std::string code) {
    bool ok = false;
    co_await exchange(Endpoint::CODE_REF_CHECK, fields("COUPON", code), &ok);
    if (!ok) showCouponLine(NO_INTERNET);
}

eng::Routine CONECT_BD::CHECK_MISREF() { co_await exchange(Endpoint::CODE_MIREF_CHECK); }

eng::Routine CONECT_BD::CHECK_YOURCODE_REF() {
    bool ok = false;
    co_await exchange(Endpoint::CODE_REF, {}, &ok);
    if (!ok) showCouponLine(NO_INTERNET);
}
