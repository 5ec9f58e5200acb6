// The slot machines' own data: the symbol, group and machine records (the machine-data fields of `DATA`, with
// the look of the machine's reels), their loader from readable JSON with the start-up check of every
// constraint the draw, the evaluation and the reels rely on, and the fifteen built-in machines, whose files
// are embedded into the binary at build time.
#pragma once
#include "engine/math.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slots {

constexpr int MAX_REELS = 5;
constexpr int MAX_SYMBOLS = 16;
constexpr int MAX_LINES = 20;
constexpr int WAYS_243 = 243;
constexpr int BET_STEPS = 22;
constexpr int MACHINE_COUNT = 15;
constexpr int DRUM_FACE = 100; // drum positions per face; a drum's speed is a whole number of them per tick

// Bounds of what a record may ask the evaluation to form. The multipliers of one line multiply in 32-bit ints;
// a spin's credits stay whole-credit exact in single precision, and their coins fit 64 bits at the top bet.
constexpr double MAX_LINE_MULTIPLIER = 1000000;
constexpr double MAX_SPIN_CREDITS = 10000000;
constexpr int MAX_FREE_SPINS_AWARD = 1000; // free spins one award may grant

// Symbol kinds (`SYMBOL`.`MODO`); GROUP_2 is known to the rules page only.
enum class KIND : uint8_t { NORMAL, WILD, SCATTER, SCATTER_GLOBAL, FREESPIN, FREESPIN_WILD, BONUS, GROUP_1, GROUP_2 };

// Feature modes (`DATA`.`TIPO_FREESPIN`); any other text plays plain free spins.
enum class FeatureMode : uint8_t { PLAIN, JACKPOT, INCOGNITA, INCREMENTO, MANTENER, RESPIN, PROGRES, COLOR, DOBLE };

enum class ReelKind : uint8_t { DRUM = 1, DIGITAL = 2 };

KIND kindFromText(std::string_view text, bool& ok);
std::string_view kindText(KIND kind);
FeatureMode modeFromText(std::string_view text);

using Colour = eng::Color;

// The bonus board a machine carries: none, the offer game (machine 10), the door ladder (machine 11), the doors
// and hydra (machine 13), or the win-streak ladder (machine 15), which stays in view and never takes the
// machine over.
enum class BoardKind : uint8_t { None, OfferGame, DoorLadder, Hydra, StreakLadder };
// A board on which a game is played when the evaluation records a bonus.
inline bool playsBoardGame(BoardKind board) {
    return board == BoardKind::OfferGame || board == BoardKind::DoorLadder || board == BoardKind::Hydra;
}

// The scene layouts (slots/layout.h): three drums in the tall cabinet (machines 3, 7, 8, 12, 13, 14; with
// three payline markers, 11) or the short one (1, 6, 10; with three markers, 4), three reels beside the
// streak ladder (15), the four reels of the multiplier machine (2), five reels (5, 9).
enum class LayoutKind : uint8_t { Tall, TallThreeLines, Short, ShortThreeLines, WideThree, WideFour, Five };

// What the code asks of a machine beyond the record's own fields, so that it never asks for a machine id.
struct MachineTraits {
    BoardKind board = BoardKind::None;
    LayoutKind layout = LayoutKind::Tall;
    // Machine 14: no association pay on a line whose wilds multiply by 8 or 27 (three equal wilds).
    bool associationYieldsToEqualWilds = false;
    // Machine 2: the pay of three equal wilds is multiplied by the multiplier reel.
    bool equalWildsTimesReel = false;
};

// How a machine's reels look and turn. The defaults are the plain style a machine file without "reelStyle"
// gets.
struct MachineReelStyle {
    float VELOCIDAD_STATIC = 0.5f;        // drum faces per tick; divides one face, so a drum stops square on it
    Colour color1{0.55f, 0.55f, 0.6f, 1}; // the glow pulses from this to the machine's COLOR_REEL_EMOCION
    Colour color_DEFECTO;                 // background without glow
    bool glowLightsBackground = true;     // the anticipation glow lights the background
    bool tallGlass = false;               // glass and frame of the taller three-reel cabinets
};

struct SYMBOL {
    std::string NOMBRE;
    int ID = 0;
    int SILUETA = 0;
    std::array<int, MAX_REELS> FRECUENCIA{}; // weight per reel; entries past N_REELS stay 0
    std::array<bool, MAX_REELS> APARECE{};   // on that reel at all
    bool OCULTO_IN_BONUS = false;
    int SINPREMIO = 0;
    bool APARECE_ONE_FOR_REEL = false;
    bool TENSION = false;
    KIND MODO = KIND::NORMAL;
    int MULTIPLICADOR = 0;
    bool MULTIPLICADOR_FIJO = false;
    std::vector<float> PREMIOS;
    std::vector<float> LINEAPREMIOS;
    std::array<bool, 2> ASOCIACION{};
    int COLOR = 0;
    int SONIDO = 0;
    int ORDENPAY = 0;
};

struct SYMBOL_GROUP {
    std::string NOMBRE;
    int ID = 0;
    std::vector<float> PREMIOS;
    int ORDENPAY = 0;
};

// The record's machine data. The scene part of `DATA` (templates, objects, sprites) is built on top of it.
struct MachineData {
    int ID = 0;
    std::string NAME;
    int N_REELS = 3;
    int N_LINES = 1;
    int N_SYMBOL = 0;
    ReelKind TIPO_REEL = ReelKind::DRUM;    // the reel template's kind, the same on every reel
    std::array<bool, BET_STEPS> MI_DENOM{}; // true = step not offered
    std::string TIPO_FREESPIN;
    FeatureMode featureMode = FeatureMode::PLAIN; // TIPO_FREESPIN read once
    int LIMITFREESPIN = 1;
    int HUECO = 0;
    float ANY_COM_WIN = 0;
    std::array<float, 2> WIN_ASOCIACION{};
    std::array<int, MAX_REELS> RATE_FREE{};
    Colour COLOR_TORNEO, COLOR_LINEPAY, COLOR_BOTONERA, COLOR_TEXTOS_BOTONERA, COLOR_REEL_EMOCION;
    MachineReelStyle reelStyle;
    float BONUS_PORCENTAJE = 0;
    bool BONUS_for_3 = false;
    bool BONUS = false;
    std::string SONIDOS_SPIN;
    std::string SIMBOLOS_DEFINIDOS;
    std::vector<SYMBOL> SYMBOLOS;
    std::vector<SYMBOL_GROUP> GRUPOS;
    MachineTraits traits;

    bool isWays() const { return N_LINES == WAYS_243; }
    bool isDigital() const { return TIPO_REEL == ReelKind::DIGITAL; }
};

// `RATE_FREE`: per reel, the summed weight of the symbols hidden in free spins, present on the reel or not.
void computeRATE_FREE(MachineData& machine);

// Outcome of reading one machine file. On failure `error` names the machine and the field.
struct MachineLoad {
    bool ok = false;
    MachineData machine;
    std::string error;
};

// Reads one machine from its JSON text and checks it (checkMachine). Never throws.
MachineLoad loadMachine(std::string_view json);

// Every constraint the draw, the evaluation and the reels rely on. Returns "" when the record holds, else the first
// broken one as `machine N: FIELD: why`.
std::string checkMachine(const MachineData& machine);

// Outside text for a refusal message: at most 80 characters (then "..."), control bytes escaped as \xNN;
// quote adds double quotes.
std::string excerpt(std::string_view text);
std::string quote(std::string_view text);

// The fifteen built-in machines, ids 1 to 15 at index id - 1.
struct MachineSet {
    bool ok = false;
    std::vector<MachineData> machines;
    std::string error;
};

// Loads and checks the embedded machine files. Not ok when any is refused or an id is missing or doubled;
// start-up stops on that.
MachineSet loadBuiltInMachines();

// The built-in set, loaded once; asserts that it loaded (the start-up check has passed before play).
const std::vector<MachineData>& builtInMachines();

} // namespace slots
