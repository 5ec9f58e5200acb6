// The attract loops of the lobby's idle cabinets and rooms, each started when its object is enabled and run
// for as long as it stays so, with no input: ANIMATION_MAQ on a cabinet (lever pull, spinning reels, payout
// blink, blinking buttons, chasing top lights, pulsing brightness), neon_maquinas (scrolling neon tubes) and
// OFFSET_MATERIAL (marquee signs that scroll and blink, stepping reel strips). Every material, curve, light and
// sprite is scene data; materials are shared with the renderers that draw them. The curve passes and the
// wrapped offsets are economy's effect loops, which the machines' cosmetics run too.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "economy/effect_loops.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

struct TIMEAPP;
namespace eng {
class Object;
}

struct ANIMATION_MAQ : eng::Component {
    eng::Handle<eng::Object> PALANCA;
    eng::Curve CURVA_PALANCA = eng::Curve::linear();
    eng::Handle<eng::MeshRenderer> REEL;               // the reel window; a cabinet without one plays no lever or reels
    std::shared_ptr<eng::Material> M_MAQUINA;          // the cabinet's material, on the reel window at rest
    std::shared_ptr<eng::Material> REEL_MOVE;          // spinning reels
    eng::Handle<eng::Object> PAYOUT;                   // the payout light
    std::vector<eng::Handle<eng::Object>> REEL_SPRITE; // win-line sprites
    std::array<eng::Handle<eng::MeshRenderer>, 5> BOTONES_MESH;
    std::shared_ptr<eng::Material> BOTON_ILUMINADO, BOTON_APAGADO;
    std::vector<eng::Handle<eng::Object>> GO_LUZ; // top lights
    eng::Curve curvacolor = eng::Curve::constant(1);
    int CONTADOR_BOTTON = 0;
    float pose = 0;
    eng::Handle<::TIMEAPP> TIMEAPP;
    economy::EffectRandom draws; // the first delays differ from cabinet to cabinet

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }

    eng::Routine BOTONES();
    eng::Routine PLAY(bool inicio);
    eng::Routine ANIMAR_PREMIO();
    eng::Routine ANIMAR_ROTULOS(bool bo);
    eng::Routine ANIMAR_TOP(bool bo);

private:
    float multiplicador() const;
    void showReel(const std::shared_ptr<eng::Material>& material);
};

struct neon_maquinas : eng::Component {
    std::shared_ptr<eng::Material> NEON_0, NEON_1, NEON_2;
    eng::Curve CURVA = eng::Curve::constant(1);
    std::array<float, 3> OFFSET{1, 1, 1}; // kept in [0, 1) as they grow
    std::array<float, 3> VELOCIDAD{0.01f, 0.03f, -0.3333f};
    int salto = 6;

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
};

struct OFFSET_MATERIAL : eng::Component {
    std::vector<std::shared_ptr<eng::Material>> LETREROS, LETREROS2;
    std::shared_ptr<eng::Material> REELS, REELS2;
    float FLOAT_L = 1;
    int paso = 0;

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }

    eng::Routine MOVE_OFFSET();
    eng::Routine PARPADEO(int ID);  // blinks LETREROS[ID]
    eng::Routine PARPADEO2(int ID); // blinks LETREROS2[ID]
    eng::Routine MOVE_REELS();

private:
    eng::Routine blink(std::shared_ptr<eng::Material> material);
};
