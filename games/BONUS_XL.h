// `BONUS_XL`: the hourly bonus wheel on the room object "ROOM_XL(Clone)". A free spin every 60 minutes of the
// game clock runs four reel strips: reels 1..3 add coins, reel 4 adds, doubles, triples or grants a respin
// that carries the sum. The sum is raised by the VIP percent and doubled when the player watched the video
// first (the lobby calls SPIN with 2). The first-session tour waits on ESPERAR_FIN. The reel values are
// games/wheels.h; this is the shell of the reels' run, the count-up texts and the lever.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "games/bonus_wheel.h"
#include "games/wheels.h"

struct BONUS_XL : BonusWheel {
    // Set in the room template.
    eng::Curve curva_palanca;
    eng::Handle<eng::TextBox> TX_SUMA, TX_VIP, TX_TOP;
    std::array<eng::Handle<eng::MeshRenderer>, games::XL_REELS> REELS_XL;
    eng::Handle<eng::Object> palanca, READY, GOODLUCK;
    int PASOS = 4; // 4: the tour's first spin rests on a fixed outcome

    // Run time.
    std::array<int, games::XL_REELS> POS_SELECT{}, POS_REEL{};
    std::array<bool, games::XL_REELS> STOP_REEL{};
    int VELOCIDAD = 40;
    int64_t GANASTOTOAL = 0;
    bool ENSPIN = false;
    bool STOP = false;
    bool REESPIN = false;
    int vueltas = 0;
    int MULTIPLICAR = 1;
    float FRACCION = 1;

    void awake() override;
    void update() override;

    // Plays one spin when it is due, with the video multiplier `multi` (1, or 2 after the video); the spin
    // runs on this component. A call while a spin runs changes nothing.
    eng::RoutineHandle SPIN(int multi);
    bool ISREADY() const { return !ENSPIN && QUEDA() <= 0; }
    int64_t QUEDA() const;
    eng::RoutineHandle ESPERAR_FIN() override;
    void QUIERESVERANUNCIO() {}

private:
    void showReel(int reel);
    void suma(const std::string& text);
    void TICK();
    std::string vipText() const;
    bool pay(int64_t coins);
    eng::Routine SPIN_RUN(int multi, bool respin);
    eng::Routine RUN_REELS(const std::string& base, bool respin);
    void stopReel(int reel, std::string& text, const std::string& base, bool respin);
    eng::Routine COUNT_UP(int64_t sum);
    // Texts of a count-up, each after its pause, with sound 22.
    using Steps = std::vector<std::pair<double, std::string>>;
    eng::Routine SHOW_STEPS(Steps steps);
    eng::Routine ANIMARPALANCA();
    eng::Routine WAIT_FIN();
};
