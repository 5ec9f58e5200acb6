// `REEL_CS`, the component of one reel ("REEL_0", "REEL_1", ...) of the machine being played, and the builder
// of its template's objects. A thin shell of routines around slots::ReelStepper: set-up from the object's
// name and the store, the weight table and idle display the controller loads, the drum and strip spin
// routines, the bounces, the drum's shake, the anticipation glow, the row lights and win frames. Each tick
// the display data (drum angle, column height, tile transforms and materials) is written from the stepper.
// The controller is reached through slots::ReelListener on "MAQ"; a reel never decides an outcome.
//
// Also the pieces REEL_CS1 shares: the controller reference, the curve-stepped animations, the name index.
#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "economy/TIMEAPP.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "slots/host_ref.h"
#include "slots/reel_stepper.h"
#include "slots/reel_style.h"

namespace eng {
class Object;
class World;
} // namespace eng

struct REEL_CS;

namespace slots {

// The controller as a reel sees it; a destroyed controller reads empty and its callbacks are skipped.
using ReelMecanic = HostRef<ReelListener>;

// The index after "_" in a reel's object name ("REEL_3" gives 3); a name without one is logged and taken as
// reel 0.
int reelIndexOf(std::string_view name);

// Background colour of the glow at engine time `time`: a triangle wave from `from` to `to` and back, 1/3 s.
eng::Color glowColour(eng::Color from, eng::Color to, double time);

// An animation stepped through a curve: a grows by `step` x the factor at each step; each step calls apply(a)
// and waits `lapsus` x the factor; after the first step with a above 1 it calls `finish` (if any) and ends.
eng::Routine curveSteps(float step, double lapsus, std::function<float()> factor, std::function<void(float)> apply,
                        std::function<void()> finish = {});

// Builds the objects of a reel template under `root` in `style` with `reels` reels on the machine, and adds
// the REEL_CS that drives them. Five-reel templates have no shake parent.
REEL_CS& buildReel(eng::Object& root, const MachineReelStyle& style, ReelKind kind, int reels);

} // namespace slots

struct REEL_CS : eng::Component {
    // Template data (see buildReel and MachineData::reelStyle).
    int TIPO_REEL = 1; // 1 drum, anything else a strip
    float VELOCIDAD_STATIC = 0.5f;
    eng::Curve CURVE_VIBREO, CURVE_REBOTE, CURVE_REBOTE_INICIO;
    eng::Color color1, color_DEFECTO;
    eng::Color color2; // the machine's COLOR_REEL_EMOCION, written by the controller
    float drumRadius = slots::DRUM_RADIUS;
    eng::Handle<eng::SpriteRenderer> FONDO_REEL;
    eng::Handle<eng::Object> GO_CRISTAL, GO_CRISTAL_EMOCION, GO_FONDO;
    eng::Handle<eng::Object> REELS;      // the drum or the strip's column
    eng::Handle<eng::Object> REELS_move; // the drum's shake parent; none on five-reel templates
    std::array<eng::Handle<eng::Object>, 4> SYMBOL;
    std::array<eng::Handle<eng::MeshRenderer>, 4> SYMBOL_MESH;
    std::array<eng::Handle<eng::Object>, 3> SYMBOL_LUZ; // row lights and win frames, row 0 top
    std::array<eng::Handle<eng::SpriteRenderer>, 3> SYMBOL_LUZ_SR;

    // Set-up and loads.
    eng::Handle<::TIMEAPP> TIMEAPP;
    slots::ReelMecanic MECANIC;
    int ID = 0;                                                      // machine id, store "MAQ"
    int REEL_ID = 0;                                                 // from the object's name
    std::vector<std::shared_ptr<const eng::Material>> SYMBOLOS_MESH; // shared by the four tiles
    slots::ReelWeights reelWeights;                                  // SYMBOLOS_FREC and FREC_MAX
    // Counts and flags: the controller polls reelStepper.PARADO and the last reel's reelStepper.PARANDODETENER.
    slots::ReelStepper reelStepper;
    float LAPSUS_STATIC = 0.005f;
    float LAPSUS = 0.005f;
    eng::Vec3 POSICION_STATIC;
    bool VIBRAR = false;
    bool B_EMOCIONAR = false;

    void start() override;

    // Machine load: a table of `NUM` symbols, then every symbol in id order.
    void PRELOAD(int NUM);
    void LOAD(int id, const eng::Material& SYMBOL, int FREC, bool VIEW);
    // Idle display: fillers, with `id` in the middle row unless it is -1.
    void CARGARPREVIASYMBOL(int id);
    // Spins that land on ID_SYMBOL (top, middle, bottom; -1 a drum's gap). RATEINICIAL bounds the strip's fillers.
    void GIRAR_MULTI(std::array<int, 3> ID_SYMBOL, int RATEINICIAL);
    void GIRAR_MULTI_RESPIN(std::array<int, 3> ID_SYMBOL, int RATEINICIAL);
    void TENSION(int reel);
    void V_DETENER();
    // Anticipation glow; runs until NO_EMOCIONAR or until the reel goes away.
    void EMOCIONAR();
    void NO_EMOCIONAR() { B_EMOCIONAR = false; }
    // World x and y of the row light of row `code` ("0", "1", "2"), z 4 on five-reel machines, else 9.
    eng::Vec3 MARCALINEA(std::string_view code);
    // Shows or hides the win frame of row `pos`; a strip brings that row's tile in front of it.
    void MOSTRARCUADRADO(bool modo, int pos);
    void ENCENDER(std::string_view code);
    void APAGAR(std::string_view code);
    void CARGAR_COLOR_REEL(eng::Color c) { color2 = c; }
    bool B_PARADO() const { return reelStepper.PARADO; }

private:
    void setUp();
    void placeTallGlass();
    void setBackground(int reels);
    bool isDrum() const { return reelStepper.KIND == slots::ReelKind::DRUM; }
    slots::ReelListener* listener() const { return MECANIC.get(); }
    float factor() const;
    double stripWait() const;
    int rowOf(std::string_view code, const char* operation) const;
    void checkTargets(const std::array<int, 3>& ids);
    void GIRAR(const std::array<int, 3>& ids, int bound, bool respin);
    void endGlow();
    const std::shared_ptr<const eng::Material>& materialOf(int id) const;
    double columnHeight() const;
    void showCells();
    void showDrum();
    void showStrip();

    eng::Routine RODAR_MULTI();
    eng::Routine DIGITAL_MULTI();
    eng::Routine VIBREO();
    eng::Routine REBOTE();
    eng::Routine REBOTE_DIGITAL();
    eng::Routine REBOTE_DIGITAL_INICIO();
    eng::Routine glowRoutine();

    bool setUp_ = false;
    bool warnedBound_ = false;
    eng::RoutineHandle spin_, bounce_, shake_, glow_;
    float bounceAngle_ = 0;                    // drum: degrees the bounce has turned it
    float columnOffset_ = 0;                   // strip: the bounce's and kick's height offset
    std::array<int, 4> shown_{-2, -2, -2, -2}; // symbol each tile's material shows; -2 none yet
};
