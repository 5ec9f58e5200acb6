// `RULETA_CS`: the daily prize wheel on "RULETA" in the wheel room ("ROOM_RULETA(Clone)"). One free spin
// every 24 hours of the game clock draws a prize segment and a multiplier segment; the player is paid
// prize x multiplier raised by the streak of daily spins and the VIP percent. The lobby controller starts a
// spin on a tap of "RULETA_SPIN"; the first-session tour waits on ESPERAR_FIN. The tables and the payment are
// games/wheels.h; this is the shell of the wheels' turning, the texts, lights and lamps.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "games/bonus_wheel.h"
#include "games/wheels.h"

struct RULETA_CS : BonusWheel {
    static constexpr int LAMPS = 10;

    eng::Handle<eng::Camera> C_3D; // "3D_CAMERA"'s

    // Set in the room template.
    eng::Curve GIRO_PITCH, acceleracion, paron;
    eng::Handle<eng::Object> RUEDA_PREMIOS, RUEDA_MULTI;
    eng::Handle<eng::Object> BONUS_READY, PRESS;
    std::array<eng::Handle<eng::Object>, LAMPS> GO_RACHA;
    eng::Handle<eng::TextBox> TX_TEST, TX_VIP1, TX_VIP2;
    std::array<eng::Handle<eng::MeshRenderer>, 3> material_multi;
    std::array<eng::Handle<eng::MeshRenderer>, games::MULTI_SEGMENTS> numeros_renderer;
    std::vector<eng::Material> numeros_tier; // by tier 0..15

    // Run time.
    int fin_premio = 0, fin_premio_GRADO = 0;
    int fin_multi = 0, fin_multi_GRADO = 0;
    float velocidad_premio = 0, velocidad_multi = 0;
    bool pulse_b = false;
    bool ESPERAR = false;
    bool STOP_PREMIO = false, STOP_MULTI = false;
    bool PRESSBOTON_B = false;
    int grado_premio_now = 0, grado_multi_now = 0;
    bool ENSPIN = false;
    bool ENSPIN_LUZ = false;
    int RACHA = -1, VIP = -1; // last shown
    std::array<int, games::MULTI_SEGMENTS> MULTI_SUMAN{};

    void awake() override;
    void update() override;

    // Plays one free spin if it is due; the spin runs on this component and ends with the room.
    eng::RoutineHandle SPIN();
    // The tour: holds the stage on the wheel with its hint until a spin has been played.
    eng::RoutineHandle ESPERAR_FIN() override;
    void PRESSBOTON();
    // Seconds until the spin is due (0 or less: due).
    int64_t QUEDA() const;
    // The multiplier of each segment, fixed when the room was made.
    float multiplier(int segment) const { return multipliers_[std::size_t(segment)]; }

private:
    void labelMultipliers();
    void say(const std::string& text);
    void turn(eng::Object* wheel, float angle);
    float angleOf(const eng::Object* wheel) const;
    void TICK();
    bool pay(int64_t amount, int racha);
    eng::Routine SPIN_RUN();
    eng::Routine PULSE();
    eng::Routine GIRAR_PREMIOS();
    eng::Routine PARARPREMIOS();
    eng::Routine PARARMULTI();
    eng::Routine PANTALLA_MARCADOR(int32_t prize, float multi, float racha, float vip, int64_t paid);
    eng::Routine SONIDOS();
    eng::Routine CONTADOR();
    eng::Routine animar_material();
    eng::Routine PARPADEO();
    eng::Routine WAIT_FIN();

    std::array<float, games::MULTI_SEGMENTS> multipliers_{};
    // Each wheel's last turn, for the stop test: from, to.
    std::array<float, 2> turnPremio_{}, turnMulti_{};
};
