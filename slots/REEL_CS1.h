// `REEL_CS1`, the sprite-strip reel: a column of four sprite tiles that lands one drawn symbol, or a blank, in
// its middle row, in steps of half a symbol. A shell of routines around slots::SpriteStepper; it shares the
// weight table, the tile ring, the stop flags and the curve-stepped bounce with REEL_CS. Nothing calls it in
// play and it calls nobody back; a reel template may carry it, with buildSpriteReel making its objects.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "slots/REEL_CS.h"
#include "slots/reel_stepper.h"

struct REEL_CS1 : eng::Component {
    // Template data.
    std::array<eng::Material, 2> SYMBOLOS_MATERIAL; // [0] normal, [1] lit; a sprite tile takes the "_Color"
    eng::Curve CURVE_REBOTE;
    float VELOCIDAD_STATIC = 0.25f;
    float LAPSUS_STATIC = 0.01f;
    float startHeight = -6.0f; // the column's start height
    eng::Handle<eng::SpriteRenderer> FONDO_REEL;
    eng::Handle<eng::Object> REELS;
    std::array<eng::Handle<eng::Object>, 4> SYMBOL;
    std::array<eng::Handle<eng::SpriteRenderer>, 4> SYMBOL_SR;

    int REEL_ID = 0;
    slots::ReelMecanic MECANIC; // bound at set-up, never called
    std::vector<std::string> SYMBOLOS_SPRITE;
    slots::ReelWeights reelWeights;
    slots::SpriteStepper reelStepper; // counts, flags, ACABOSE
    float VELOCIDAD = 0.25f;
    float LAPSUS = 0.01f;

    void start() override;

    void PRELOAD(int NUM);
    void LOAD(int id, std::string sprite, int FREC, bool VIEW);
    // Spins to `ID_SYMBOL` in the middle row (-1 a blank); `SONIDO` is only logged at the stop (-1 none).
    void GIRAR(int ID_SYMBOL, int SONIDO);
    void TENSION(int reel);
    void V_DETENER() { reelStepper.V_DETENER(); }
    // Lights the tile that took the last target.
    void ENCENDER();
    bool B_PARADO() const { return reelStepper.PARADO; }

private:
    void setUp();
    eng::Routine RODAR(int SONIDO);
    void light(int tile, bool lit);
    void showCells();

    bool setUp_ = false;
    eng::RoutineHandle spin_, bounce_;
    float bounceOffset_ = 0;
    std::array<int, 4> shown_{-2, -2, -2, -2};
};

namespace slots {
// Builds a sprite-strip reel's objects under `root` and adds the REEL_CS1 that drives them.
REEL_CS1& buildSpriteReel(eng::Object& root);
} // namespace slots
