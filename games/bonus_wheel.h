// What the two bonus wheels share: their services, the clock they count on (the game clock, or the device
// clock while it is unset), the pay written in one step with the next due time and the tour step, the tour's
// wait for a played spin and the reminder the lobby sends.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "economy/datetime.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "lobby/LOBBY_MOVE.h"

struct SONIDO;
struct CARTEL_INGAME;
struct TIMEAPP;
struct HUB;
struct VALUES;

struct BonusWheel : eng::Component, lobby::TourWheel {
    // Found by object name when the room is made.
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::CARTEL_INGAME> CARTEL_INGAME;
    eng::Handle<::TIMEAPP> TIMEAPP;
    eng::Handle<::HUB> HUB_G;
    eng::Handle<::VALUES> VALUES;
    bool jugada = false; // a spin has completed since the room was made

protected:
    void findWheelServices();
    economy::DateTime now() const;
    void sonar(int effect);
    float factor() const;
    float multidelta() const;
    // Pays `coins`, moves "TUTO" from `tutoFrom` one step on, sets `dueKey` `seconds` after now and runs
    // `more`, all in one write: leaving during the banner neither repeats the spin nor loses what it earned.
    // Without the coin balance or when the write fails nothing changes (the spin stays due); false then.
    bool payAndSchedule(std::string_view wheel, int64_t coins, int tutoFrom, std::string_view dueKey, int64_t seconds,
                        const std::function<void()>& more = {});
    // Ends 0.2 s after a spin has been played.
    eng::Routine waitPlayed();
    // The lobby's reminder that this wheel is ready again.
    void ONE_NOTIFICATION(const char* modo);
};
