// Machine files: strict JSON reading (unknown keys and wrong types are refused) and the record check.
#include "slots/machine_data.h"

#include "slots/layout.h"
#include "slots/rules_page.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace slots {

// Filled by the file generated from slots/machines/*.json (slots/embed.cmake).
extern const char* const EMBEDDED_MACHINE_FILES[];
// The array is declared without a size, so this count is the bound for loops over it.
extern const int EMBEDDED_MACHINE_FILE_COUNT;

namespace {

using nlohmann::json;

// The position of a text is its KIND number: kindFromText casts the index and kindText indexes
// back with the enum. The order must follow KIND, or symbols silently change kind.
constexpr std::array<std::string_view, 9> KIND_TEXTS{"NORMAL",        "WILD",  "SCATTER", "SCATTER_GLOBAL", "FREESPIN",
                                                     "FREESPIN_WILD", "BONUS", "GROUP_1", "GROUP_2"};

struct ModeName {
    std::string_view text;
    FeatureMode mode;
};
// Text and mode are paired in each entry, so the order here is free, unlike in the tables that are
// cast by position.
constexpr std::array<ModeName, 8> MODE_TEXTS{{{"JACKPOT", FeatureMode::JACKPOT},
                                              {"INCOGNITA", FeatureMode::INCOGNITA},
                                              {"INCREMENTO", FeatureMode::INCREMENTO},
                                              {"MANTENER", FeatureMode::MANTENER},
                                              {"RESPIN", FeatureMode::RESPIN},
                                              {"PROGRES", FeatureMode::PROGRES},
                                              {"COLOR", FeatureMode::COLOR},
                                              {"DOBLE", FeatureMode::DOBLE}}};

// readTraits casts the index found here to BoardKind, and the one found in LAYOUT_TEXTS to
// LayoutKind. Both tables must keep the order of their enums; a new kind needs its text at the
// same position.
constexpr std::array<std::string_view, 5> BOARD_TEXTS{"none", "offerGame", "doorLadder", "hydra", "streakLadder"};
constexpr std::array<std::string_view, 7> LAYOUT_TEXTS{"tall",      "tallThreeLines", "short", "shortThreeLines",
                                                       "wideThree", "wideFour",       "five"};

// The index of `text` in `names`, or -1.
template <size_t N>
int named(const std::array<std::string_view, N>& names, std::string_view text) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) return int(i);
    // No enum position is negative, so -1 lets readTraits refuse an unknown name before it casts.
    return -1;
}

// Reads fields of one JSON object under a path ("SYMBOLOS[3]."); keeps the first error.
class Reader {
public:
    // The object and the error string are held by reference and must outlive the Reader. Nested
    // Readers are given the same string, so an error in "traits" or in a symbol also makes the
    // outer ok() false.
    Reader(const json& object, std::string path, std::string& error)
        : obj_(object), path_(std::move(path)), error_(error) {}

    bool ok() const { return error_.empty(); }
    void fail(std::string_view field, std::string_view why) {
        // Reading goes on after a failure, so later errors must not replace the first. Path
        // "SYMBOLOS[3]." with field "ID" and why "missing" gives "SYMBOLOS[3].ID: missing".
        if (error_.empty()) error_ = path_ + std::string(field) + ": " + std::string(why);
    }
    // Returns a pointer into the parsed object, or nullptr for an absent key, which is an error
    // only when required. A JSON null counts as present and is refused later by the type test.
    const json* find(const char* key, bool required) {
        // Noted even when the key is absent: this list is what noOtherKeys compares with, so
        // asking for a key is what makes it known.
        used_.push_back(key);
        auto it = obj_.find(key);
        if (it == obj_.end()) {
            if (required) fail(key, "missing");
            return nullptr;
        }
        return &*it;
    }
    template <class T>
    void value(const char* key, T& out, bool required = false);
    template <class T, size_t N>
    void fixed(const char* key, std::array<T, N>& out, size_t count, bool required);
    void floats(const char* key, std::vector<float>& out, bool required);
    void colour(const char* key, Colour& out);
    // Call it after the last find on this object; a key not asked for by then is reported as
    // unknown. The key comes from the file, so it passes through excerpt, which bounds its length
    // and escapes control characters.
    void noOtherKeys() {
        for (auto it = obj_.begin(); it != obj_.end(); ++it)
            if (std::find(used_.begin(), used_.end(), it.key()) == used_.end()) fail(excerpt(it.key()), "unknown key");
    }
    const std::string& path() const { return path_; }

private:
    const json& obj_;
    std::string path_;
    std::string& error_;
    std::vector<std::string> used_;
};

// The type test made before each get, with no conversion between kinds: 3.0 is refused for an int,
// while 3 is accepted for a float. An int must also fit 32 bits, as a get of a larger number would
// narrow it.
template <class T>
bool fits(const json& v) {
    if constexpr (std::is_same_v<T, bool>)
        return v.is_boolean();
    else if constexpr (std::is_same_v<T, int>)
        return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    else if constexpr (std::is_same_v<T, float>)
        return v.is_number() && std::isfinite(v.get<double>());
    else
        return v.is_string();
}

// The wording for each branch of fits; a type added there needs its text here as well.
template <class T>
constexpr std::string_view typeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "not true or false";
    else if constexpr (std::is_same_v<T, int>)
        return "not a whole number";
    else if constexpr (std::is_same_v<T, float>)
        return "not a number";
    else
        return "not a text";
}

// `out` is written only after the type test, so an absent or refused field keeps the default it
// came with.
template <class T>
void Reader::value(const char* key, T& out, bool required) {
    const json* v = find(key, required);
    if (!v) return;
    if (!fits<T>(*v)) return fail(key, typeName<T>());
    out = v->get<T>();
}

// `count` is the length the file must have and may be less than N: the entries of `out` behind it
// keep their defaults. It must never exceed N, because the loop writes out[0] to out[count - 1].
// For the per-reel arrays this rests on readHead having bounded N_REELS.
template <class T, size_t N>
void Reader::fixed(const char* key, std::array<T, N>& out, size_t count, bool required) {
    const json* v = find(key, required);
    if (!v) return;
    if (!v->is_array() || v->size() != count) return fail(key, "needs " + std::to_string(count) + " entries");
    for (size_t i = 0; i < count; ++i) {
        if (!fits<T>((*v)[i])) return fail(std::string(key) + "[" + std::to_string(i) + "]", typeName<T>());
        out[i] = (*v)[i].template get<T>();
    }
}

void Reader::floats(const char* key, std::vector<float>& out, bool required) {
    const json* v = find(key, required);
    if (!v) return;
    if (!v->is_array()) return fail(key, "not a list");
    // Cleared once the value is known to be a list, so an absent optional list leaves `out` as it
    // was and an empty one empties it.
    out.clear();
    for (size_t i = 0; i < v->size(); ++i) {
        if (!fits<float>((*v)[i])) return fail(std::string(key) + "[" + std::to_string(i) + "]", "not a number");
        out.push_back((*v)[i].get<float>());
    }
}

void Reader::colour(const char* key, Colour& out) {
    // Starts from the current components, so an absent colour writes back the same values.
    std::array<float, 4> c{out.r, out.g, out.b, out.a};
    fixed(key, c, 4, false);
    out = {c[0], c[1], c[2], c[3]};
}

void readSymbol(const json& j, int index, int reels, SYMBOL& s, std::string& error) {
    Reader r(j, "SYMBOLOS[" + std::to_string(index) + "].", error);
    // Must come before the first find, which looks up keys and needs an object. The Reader is
    // built first so that the message carries the symbol's index.
    if (!j.is_object()) return r.fail("", "not an object");
    std::string modo;
    r.value("NOMBRE", s.NOMBRE, true);
    r.value("ID", s.ID, true);
    r.value("SILUETA", s.SILUETA);
    r.fixed("FRECUENCIA", s.FRECUENCIA, size_t(reels), true);
    r.fixed("APARECE", s.APARECE, size_t(reels), true);
    r.value("OCULTO_IN_BONUS", s.OCULTO_IN_BONUS);
    r.value("SINPREMIO", s.SINPREMIO);
    r.value("APARECE_ONE_FOR_REEL", s.APARECE_ONE_FOR_REEL);
    r.value("TENSION", s.TENSION);
    r.value("MODO", modo, true);
    r.value("MULTIPLICADOR", s.MULTIPLICADOR);
    r.value("MULTIPLICADOR_FIJO", s.MULTIPLICADOR_FIJO);
    r.floats("PREMIOS", s.PREMIOS, true);
    r.floats("LINEAPREMIOS", s.LINEAPREMIOS, false);
    r.fixed("ASOCIACION", s.ASOCIACION, 2, false);
    r.value("COLOR", s.COLOR);
    r.value("SONIDO", s.SONIDO);
    r.value("ORDENPAY", s.ORDENPAY);
    r.noOtherKeys();
    bool known = true;
    // After an error `modo` may never have been filled, so the lookup is skipped and `known` stays
    // true.
    if (r.ok()) s.MODO = kindFromText(modo, known);
    if (!known) r.fail("MODO", "unknown kind " + quote(modo));
}

void readGroup(const json& j, int index, SYMBOL_GROUP& g, std::string& error) {
    Reader r(j, "GRUPOS[" + std::to_string(index) + "].", error);
    if (!j.is_object()) return r.fail("", "not an object");
    r.value("NOMBRE", g.NOMBRE, true);
    r.value("ID", g.ID, true);
    r.floats("PREMIOS", g.PREMIOS, true);
    r.value("ORDENPAY", g.ORDENPAY);
    r.noOtherKeys();
}

// Reads the plain fields and leaves noOtherKeys to readLists, because "reelStyle", "traits" and
// the two lists have not been asked for yet; calling it here would report them as unknown.
void readHead(Reader& r, MachineData& m) {
    int reelKind = 1;
    r.value("ID", m.ID, true);
    r.value("NAME", m.NAME, true);
    r.value("N_REELS", m.N_REELS, true);
    r.value("N_LINES", m.N_LINES, true);
    r.value("N_SYMBOL", m.N_SYMBOL, true);
    r.value("TIPO_REEL", reelKind, true);
    r.fixed("MI_DENOM", m.MI_DENOM, BET_STEPS, true);
    r.value("TIPO_FREESPIN", m.TIPO_FREESPIN, true);
    r.value("LIMITFREESPIN", m.LIMITFREESPIN);
    r.value("HUECO", m.HUECO, true);
    r.value("ANY_COM_WIN", m.ANY_COM_WIN);
    r.fixed("WIN_ASOCIACION", m.WIN_ASOCIACION, 2, false);
    r.colour("COLOR_TORNEO", m.COLOR_TORNEO);
    r.colour("COLOR_LINEPAY", m.COLOR_LINEPAY);
    r.colour("COLOR_BOTONERA", m.COLOR_BOTONERA);
    r.colour("COLOR_TEXTOS_BOTONERA", m.COLOR_TEXTOS_BOTONERA);
    r.colour("COLOR_REEL_EMOCION", m.COLOR_REEL_EMOCION);
    r.value("BONUS_PORCENTAJE", m.BONUS_PORCENTAJE);
    r.value("BONUS_for_3", m.BONUS_for_3);
    r.value("BONUS", m.BONUS);
    r.value("SONIDOS_SPIN", m.SONIDOS_SPIN, true);
    r.value("SIMBOLOS_DEFINIDOS", m.SIMBOLOS_DEFINIDOS);
    if (r.ok() && reelKind != 1 && reelKind != 2) r.fail("TIPO_REEL", "not 1 (drum) or 2 (digital)");
    // Tested here and not left to the record check: readLists uses N_REELS as the length of each
    // symbol's per-reel arrays, before checkMachine runs.
    if (r.ok() && (m.N_REELS < 3 || m.N_REELS > MAX_REELS)) r.fail("N_REELS", "not 3, 4 or 5");
    m.TIPO_REEL = ReelKind(reelKind);
    // A text outside the mode table is no error; the machine then plays in PLAIN mode.
    m.featureMode = modeFromText(m.TIPO_FREESPIN);
}

// "reelStyle" is optional, and so is each of its fields: what is left out keeps the plain style.
void readReelStyle(Reader& r, MachineReelStyle& s, std::string& error) {
    const json* v = r.find("reelStyle", false);
    if (!v || !r.ok()) return;
    if (!v->is_object()) return r.fail("reelStyle", "not an object");
    // Shares `error` with the outer Reader but keeps its own list of used keys, so unknown keys
    // inside "reelStyle" are found separately.
    Reader style(*v, r.path() + "reelStyle.", error);
    style.value("VELOCIDAD_STATIC", s.VELOCIDAD_STATIC);
    style.colour("color1", s.color1);
    style.colour("color_DEFECTO", s.color_DEFECTO);
    style.value("glowLightsBackground", s.glowLightsBackground);
    style.value("tallGlass", s.tallGlass);
    style.noOtherKeys();
}

// "traits": the board and the layout by name, the evaluation variants as flags (absent: off).
void readTraits(Reader& r, MachineTraits& t, std::string& error) {
    const json* v = r.find("traits", true);
    if (!v || !r.ok()) return;
    if (!v->is_object()) return r.fail("traits", "not an object");
    Reader traits(*v, r.path() + "traits.", error);
    // "board" may be left out and then means "none". "layout" is required, so it needs no default.
    std::string board = "none", layout;
    traits.value("board", board);
    traits.value("layout", layout, true);
    traits.value("associationYieldsToEqualWilds", t.associationYieldsToEqualWilds);
    traits.value("equalWildsTimesReel", t.equalWildsTimesReel);
    traits.noOtherKeys();
    if (!traits.ok()) return;
    // Both lookups are made first, but the casts wait until neither is -1.
    const int b = named(BOARD_TEXTS, board), l = named(LAYOUT_TEXTS, layout);
    if (b < 0) return traits.fail("board", "unknown board " + quote(board));
    if (l < 0) return traits.fail("layout", "unknown layout " + quote(layout));
    t.board = BoardKind(b);
    t.layout = LayoutKind(l);
}

// Last reading stage. Both lists are asked for before noOtherKeys, which here closes the whole
// top-level object.
void readLists(Reader& r, MachineData& m, std::string& error) {
    const json* symbols = r.find("SYMBOLOS", true);
    const json* groups = r.find("GRUPOS", false);
    r.noOtherKeys();
    // `symbols` is null when the key is missing; that has set an error, so this return also guards
    // the dereference below.
    if (!r.ok()) return;
    if (!symbols->is_array()) return r.fail("SYMBOLOS", "not a list");
    // The size is limited before the resize, so an oversized list is refused without allocating
    // its symbols.
    if (symbols->size() > size_t(MAX_SYMBOLS))
        return r.fail("SYMBOLOS", "more than " + std::to_string(MAX_SYMBOLS) + " symbols");
    m.SYMBOLOS.resize(symbols->size());
    // Stops at the first broken symbol; the groups loop below works the same way.
    for (size_t i = 0; i < symbols->size() && error.empty(); ++i)
        readSymbol((*symbols)[i], int(i), m.N_REELS, m.SYMBOLOS[i], error);
    if (groups && !groups->is_array()) return r.fail("GRUPOS", "not a list");
    if (groups) m.GRUPOS.resize(groups->size());
    for (size_t i = 0; groups && i < groups->size() && error.empty(); ++i)
        readGroup((*groups)[i], int(i), m.GRUPOS[i], error);
}

// ---- the record check -------------------------------------------------------------------------------------

// Collects the first broken constraint of one machine.
struct Check {
    const MachineData& m;
    std::string error;
    bool fail(const std::string& field, const std::string& why) {
        if (error.empty()) error = "machine " + std::to_string(m.ID) + ": " + field + ": " + why;
        return false;
    }
    // The arguments are evaluated whether the condition holds or not. An index inside a condition
    // therefore needs its guard in front of it, in the same expression or before the call.
    bool that(bool holds, const std::string& field, const std::string& why) { return holds || fail(field, why); }
};

std::string symbolField(int id, const char* field) { return "SYMBOLOS[" + std::to_string(id) + "]." + field; }

// Ids joined by "-": each a whole number in [lo, hi].
bool idList(std::string_view text, int lo, int hi, std::vector<int>& out) {
    // "3-12" with bounds 0 to 21 gives 3 and 12. An empty text fails on its empty first part. So
    // does "3-": after the dash `start` equals the size, the loop runs once more and finds an
    // empty part. After a last good part `start` is size + 1, which ends the loop.
    out.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('-', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        // Six digits at most keep std::stoi within int, and the digit test rules out signs and
        // blanks, so it cannot throw.
        if (part.empty() || part.size() > 6 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        int v = std::stoi(std::string(part));
        if (v < lo || v > hi) return false;
        out.push_back(v);
        start = end + 1;
    }
    return true;
}

bool forcesOutcome(const MachineData& m) { return m.BONUS_PORCENTAJE > 0 || m.featureMode == FeatureMode::JACKPOT; }

// Runs first because later checks build on it: N_SYMBOL equals the length of SYMBOLOS, and the
// line count fits the reel count.
void checkShape(Check& c) {
    const MachineData& m = c.m;
    c.that(m.ID >= 1 && m.ID <= MACHINE_COUNT, "ID", "not 1 to 15");
    // Nine lines at most on three or four reels, 20 or 243 on five. Five lines on four reels pass
    // here and are refused by the four-reel rule below.
    const bool lineCountOk = (m.N_LINES >= 1 && m.N_LINES <= 9 && m.N_REELS != 5) ||
                             ((m.N_LINES == 20 || m.N_LINES == WAYS_243) && m.N_REELS == 5);
    c.that(lineCountOk, "N_LINES", "1 to 9 on three or four reels, 20 or 243 on five");
    c.that(m.N_SYMBOL == int(m.SYMBOLOS.size()) && m.N_SYMBOL >= 1, "N_SYMBOL", "not the length of SYMBOLOS");
    // A false entry is a bet step the machine offers, so at least one must be false.
    c.that(std::find(m.MI_DENOM.begin(), m.MI_DENOM.end(), false) != m.MI_DENOM.end(), "MI_DENOM",
           "offers no bet step");
    c.that(m.HUECO >= 0 && m.HUECO <= 100, "HUECO", "not a percentage");
    c.that(m.LIMITFREESPIN >= 1, "LIMITFREESPIN", "below 1");
    c.that(m.BONUS_PORCENTAJE >= 0 && m.BONUS_PORCENTAJE <= 100, "BONUS_PORCENTAJE", "not a percentage");
    c.that(m.ANY_COM_WIN >= 0 && m.WIN_ASOCIACION[0] >= 0 && m.WIN_ASOCIACION[1] >= 0, "ANY_COM_WIN", "negative pay");
    // Five reels have only the digital fill; the multiplier reel only the drum fill.
    c.that(m.N_REELS != 5 || m.isDigital(), "TIPO_REEL", "five-reel machines have digital reels");
    c.that(m.N_REELS != 4 || (!m.isDigital() && m.N_LINES != 5), "TIPO_REEL",
           "the four-reel machine has drums and not 5 lines");
    // The forced outcome puts blanks around its symbols, and only a drum can show a blank.
    c.that(!m.isDigital() || !forcesOutcome(m), "TIPO_REEL", "a forced outcome needs drums");
    std::vector<int> ids;
    c.that(idList(m.SONIDOS_SPIN, 0, 21, ids), "SONIDOS_SPIN", "not spin-loop ids 0 to 21 joined by \"-\"");
    // Needs a record without errors so far: the ids are bounded by N_SYMBOL and then index
    // SYMBOLOS, which is valid only once the two are known to agree.
    if (m.N_REELS != 5 && c.error.empty()) {
        const bool listed = idList(m.SIMBOLOS_DEFINIDOS, 0, m.N_SYMBOL - 1, ids) && int(ids.size()) == m.N_REELS;
        c.that(listed, "SIMBOLOS_DEFINIDOS", "needs one symbol id per reel");
        // `listed` guards the loop, since after a failed idList `ids` may hold fewer entries than
        // there are reels.
        for (int r = 0; listed && r < m.N_REELS; ++r)
            c.that(m.SYMBOLOS[ids[r]].APARECE[r], "SIMBOLOS_DEFINIDOS", "rest symbol not on its reel");
    }
}

// A drum turns a whole number of positions a tick and must land on a face boundary.
bool dividesAFace(float speed) {
    // Written as a negation so that a NaN, for which every comparison is false, is refused too.
    if (!(speed > 0 && speed <= 1)) return false;
    const float steps = speed * DRUM_FACE;
    const long whole = std::lround(steps);
    // A speed of 0.001 can round to 0 steps, and the first test keeps that from becoming a
    // division by zero. The tolerance absorbs float error in the product. With a DRUM_FACE of 100,
    // a speed of 0.25 gives 25 steps and passes, while 0.3 gives 30 and fails, as 100 % 30 is 10.
    return whole >= 1 && std::fabs(steps - float(whole)) < 1e-3f && DRUM_FACE % whole == 0;
}

// An empty list passes: a symbol or group may have no pays.
bool noNegative(const std::vector<float>& pays) {
    return std::all_of(pays.begin(), pays.end(), [](float p) { return p >= 0; });
}

bool inUnitRange(const Colour& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0 && v <= 1)) return false;
    return true;
}

void checkTraits(Check& c) {
    const MachineData& m = c.m;
    const MachineTraits& t = m.traits;
    // An equality, so it fails both ways: a playing board without the flag, and the flag without a
    // playing board.
    c.that(m.BONUS == playsBoardGame(t.board), "BONUS", "set exactly when the board plays a game");
    c.that(int(layoutFor(t.layout).POS_REEL.size()) == m.N_REELS, "traits.layout", "made for another number of reels");
    c.that(!t.equalWildsTimesReel || m.N_REELS == 4, "traits.equalWildsTimesReel", "needs the multiplier reel");
}

void checkReelStyle(Check& c) {
    const MachineReelStyle& s = c.m.reelStyle;
    // Comes before the face test so that zero and negative speeds get the plainer message; the
    // first error is the one kept.
    c.that(s.VELOCIDAD_STATIC > 0, "reelStyle.VELOCIDAD_STATIC", "not above 0");
    c.that(dividesAFace(s.VELOCIDAD_STATIC), "reelStyle.VELOCIDAD_STATIC",
           "not a whole number of hundredths that divides one face");
    c.that(inUnitRange(s.color1), "reelStyle.color1", "a component outside 0 to 1");
    c.that(inUnitRange(s.color_DEFECTO), "reelStyle.color_DEFECTO", "a component outside 0 to 1");
}

void checkSymbol(Check& c, const SYMBOL& s, int id) {
    const MachineData& m = c.m;
    // Other code uses an ID as an index into SYMBOLOS, so the two must be equal.
    c.that(s.ID == id, symbolField(id, "ID"), "not its index");
    for (int r = 0; r < m.N_REELS; ++r)
        c.that(s.FRECUENCIA[r] >= 0 && s.FRECUENCIA[r] <= 1000000, symbolField(id, "FRECUENCIA"),
               "weight not 0 to 1,000,000");
    c.that(noNegative(s.PREMIOS), symbolField(id, "PREMIOS"), "negative pay");
    c.that(noNegative(s.LINEAPREMIOS), symbolField(id, "LINEAPREMIOS"), "negative pay");
    // An empty table means no line pays. A longer one than N_LINES is accepted, a shorter one
    // would be indexed past its end.
    c.that(s.LINEAPREMIOS.empty() || int(s.LINEAPREMIOS.size()) >= m.N_LINES, symbolField(id, "LINEAPREMIOS"),
           "fewer entries than lines");
    c.that(s.MULTIPLICADOR >= 0 && s.SINPREMIO >= 0, symbolField(id, "MULTIPLICADOR"), "negative");
    const bool wild = s.MODO == KIND::WILD || s.MODO == KIND::FREESPIN_WILD;
    // Wild multipliers are multiplied together along a line, so a 0 would wipe out the whole
    // product.
    c.that(!wild || s.MULTIPLICADOR >= 1, symbolField(id, "MULTIPLICADOR"), "a wild multiplies by at least 1");
    // On four reels the symbols from 6 on are those of the multiplier reel; lower ids are exempt
    // and may have 0.
    c.that(m.N_REELS != 4 || id < 6 || s.MULTIPLICADOR >= 1, symbolField(id, "MULTIPLICADOR"),
           "a multiplier-reel factor is at least 1");
    c.that(m.featureMode != FeatureMode::COLOR || (s.COLOR >= 1 && s.COLOR <= 3), symbolField(id, "COLOR"),
           "colour class not 1, 2 or 3");
    c.that(s.SONIDO >= 0 && s.SONIDO <= 77, symbolField(id, "SONIDO"), "not a sound effect id");
    c.that(s.SILUETA >= 0, symbolField(id, "SILUETA"), "negative");
    c.that(s.MODO != KIND::GROUP_1 || !m.GRUPOS.empty(), symbolField(id, "MODO"), "GROUP_1 without a group");
    c.that(s.MODO != KIND::GROUP_2, symbolField(id, "MODO"), "GROUP_2 is not played");
    // With 8 symbols, id 3 pays as symbol 6 and passes, while id 4 would need symbol 8 and fails.
    // Kinds other than NORMAL are not tested.
    c.that(m.featureMode != FeatureMode::DOBLE || s.MODO != KIND::NORMAL || 2 * id < m.N_SYMBOL,
           symbolField(id, "MODO"),
           "three of it pay as symbol " + std::to_string(2 * id) + ", which is not in the list");
}

// The hidden symbols come first and stand on every reel they are skipped on; the packed rows of reels 4 and
// 5 read a position as a symbol id.
void checkReels(Check& c) {
    const MachineData& m = c.m;
    // True until the first symbol that is not hidden. With hidden, hidden, shown, hidden, the
    // fourth symbol fails because the run ended at the third.
    bool hiddenRun = true;
    for (const SYMBOL& s : m.SYMBOLOS) {
        c.that(!s.OCULTO_IN_BONUS || hiddenRun, symbolField(s.ID, "OCULTO_IN_BONUS"), "hidden symbols must come first");
        hiddenRun = hiddenRun && s.OCULTO_IN_BONUS;
        // The multiplier reel is exempt. Elsewhere a hidden symbol missing from a reel must have
        // weight 0 there, because computeRATE_FREE adds hidden weights without looking at APARECE.
        for (int r = 0; r < m.N_REELS; ++r)
            c.that((m.N_REELS == 4 && r == 3) || !s.OCULTO_IN_BONUS || s.APARECE[r] || s.FRECUENCIA[r] == 0,
                   symbolField(s.ID, "APARECE"), "a hidden symbol with weight must be on the reel");
    }
    // The loop runs on five-reel machines alone, for indexes 3 and 4. Symbols 0, 1 and 3 on a reel
    // give `last` 3 and fail at the gap, id 2. On an empty reel `last` stays -1 and nothing is
    // tested.
    for (int r = 3; r < m.N_REELS && m.N_REELS == 5; ++r) {
        int last = -1;
        for (const SYMBOL& s : m.SYMBOLOS)
            if (s.APARECE[r]) last = s.ID;
        for (int id = 0; id <= last; ++id)
            c.that(m.SYMBOLOS[id].APARECE[r], symbolField(id, "APARECE"),
                   "gap before the last symbol of reel " + std::to_string(r + 1));
    }
    if (m.N_REELS == 4) {
        c.that(m.N_SYMBOL > 6, "N_SYMBOL", "the multiplier reel needs symbols from 6 on");
        // An equality again: symbols from 6 on must be on reel 4, and lower ones must not be.
        for (const SYMBOL& s : m.SYMBOLOS)
            c.that(s.APARECE[3] == (s.ID >= 6), symbolField(s.ID, "APARECE"),
                   "reel 4 carries exactly the symbols from 6 on");
    }
    if (m.featureMode == FeatureMode::INCOGNITA)
        c.that(m.N_SYMBOL >= 8, "N_SYMBOL", "the \"INCOGNITA\" ladder shows symbols 6 and 7");
    // The size is tested first, so index 12 is read only when it exists.
    if (m.isWays())
        c.that(m.N_SYMBOL > 12 && m.SYMBOLOS[12].MODO == KIND::WILD, symbolField(12, "MODO"),
               "symbol 12 is the wild of 243 ways");
}

// Each reel must be able to draw a symbol that is not one-per-reel, in paid and in free spins.
void checkDrawable(Check& c) {
    // `paid` accepts hidden symbols, `free` does not. A reel whose drawable symbols are all hidden
    // would pass for paid spins and have nothing to draw in free spins; one symbol that is not
    // hidden satisfies both.
    const MachineData& m = c.m;
    for (int r = 0; r < m.N_REELS; ++r) {
        if (m.N_REELS == 4 && r == 3) continue; // the multiplier reel has its own draw
        bool paid = false, free = false;
        for (const SYMBOL& s : m.SYMBOLOS) {
            if (!s.APARECE[r] || s.FRECUENCIA[r] == 0 || s.APARECE_ONE_FOR_REEL) continue;
            paid = true;
            free = free || !s.OCULTO_IN_BONUS;
        }
        c.that(paid && free, "SYMBOLOS",
               "reel " + std::to_string(r + 1) + " has no drawable symbol that is not one-per-reel");
    }
}

bool isWild(const SYMBOL& s) { return s.MODO == KIND::WILD || s.MODO == KIND::FREESPIN_WILD; }

// The largest factor a cell of reel r can bring to a line's product of wilds (or of normal symbols). The forced
// outcome shows the last symbol on reels 1 to 3 whatever its flags say.
int largestFactor(const MachineData& m, int r, bool wild) {
    // Starts at 1, so a reel without a matching symbol leaves the product in checkBounds
    // unchanged.
    int most = 1;
    for (const SYMBOL& s : m.SYMBOLOS) {
        const bool shows = s.APARECE[r] || (r < 3 && s.ID == m.N_SYMBOL - 1 && forcesOutcome(m));
        if (shows && (wild ? isWild(s) : s.MODO == KIND::NORMAL)) most = std::max(most, s.MULTIPLICADOR);
    }
    return most;
}

// An upper bound over all pay tables, whether or not the symbol can appear. A new fixed pay in the
// evaluation must be added here, or checkBounds will set its limit too low.
double largestPay(const MachineData& m) {
    double most = std::max({double(m.ANY_COM_WIN), double(m.WIN_ASOCIACION[0]), double(m.WIN_ASOCIACION[1])});
    auto take = [&](const std::vector<float>& pays) {
        for (float p : pays) most = std::max(most, double(p));
    };
    for (const SYMBOL& s : m.SYMBOLOS) {
        if (s.MODO != KIND::FREESPIN) take(s.PREMIOS); // a free-spin symbol's table counts spins
        take(s.LINEAPREMIOS);
    }
    for (const SYMBOL_GROUP& g : m.GRUPOS) take(g.PREMIOS);
    if (m.featureMode == FeatureMode::COLOR) most = std::max(most, 200.0); // the colour sequence in association 1
    if (m.N_REELS == 3) most = std::max(most, 100.0);                      // three wilds of different kinds
    return most;
}

// Whole digits below 1e15, four significant digits from there on (2.5e15 gives "2.5e+15"), so the
// text stays short enough for the buffer.
std::string figure(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v < 1e15 ? "%.0f" : "%.4g", v);
    return buf;
}

// Every product the evaluation forms must fit: the line's multipliers in 32-bit ints, a spin's credits within
// MAX_SPIN_CREDITS, free-spin awards within MAX_FREE_SPINS_AWARD. Bounds are taken over what can show, so a
// record that passes is paid exactly.
void checkBounds(Check& c) {
    // Computed in doubles, so the bound itself cannot wrap as an integer product could. For three
    // reels, 5 lines, a top pay of 1,000 and wilds of 2 on each reel: 1,000 x 8 x 6 settlements =
    // 48,000 credits.
    const MachineData& m = c.m;
    double wilds = 1, normals = 1;
    for (int r = 0; r < (m.N_REELS == 5 ? 5 : 3); ++r) { // the cells a line counts
        wilds *= largestFactor(m, r, true);
        normals *= largestFactor(m, r, false);
    }
    // The loop above stops at three cells on a four-reel machine, so the fourth reel's factor
    // enters here.
    if (m.N_REELS == 4) { // the multiplier reel's factor joins the wilds' product
        int reel = 1;
        for (const SYMBOL& s : m.SYMBOLOS)
            if (s.APARECE[3]) reel = std::max(reel, s.MULTIPLICADOR);
        wilds *= reel;
    }
    c.that(wilds <= MAX_LINE_MULTIPLIER && normals <= MAX_LINE_MULTIPLIER, "MULTIPLICADOR",
           "the multipliers of one line reach " + figure(std::max(wilds, normals)) + ", above " +
               figure(MAX_LINE_MULTIPLIER));
    const double streak = m.featureMode == FeatureMode::PROGRES ? 32 : 1;
    const double ways = m.isWays() ? std::pow(3.0, m.N_REELS) : 1;
    // 243 ways settle by symbol instead of by line, so there the count is N_SYMBOL.
    const double settled = (m.isWays() ? m.N_SYMBOL : m.N_LINES) + 1; // and the scatter-globals once a spin
    const double spin = largestPay(m) * wilds * normals * streak * ways * settled;
    c.that(spin <= MAX_SPIN_CREDITS, "PREMIOS",
           "a spin can win up to " + figure(spin) + " credits, above " + figure(MAX_SPIN_CREDITS));
    for (const SYMBOL& s : m.SYMBOLOS) {
        // The largest of the awards a symbol can give: SINPREMIO for each kind, MULTIPLICADOR for
        // a scatter-global, and the PREMIOS entries for the free-spin kinds.
        int spins = s.SINPREMIO;
        if (s.MODO == KIND::SCATTER_GLOBAL) spins = std::max(spins, s.MULTIPLICADOR);
        // Capped before the cast, since converting a float beyond the int range is undefined. The
        // cast drops fractions: 7.5 counts as 7.
        if (s.MODO == KIND::FREESPIN || s.MODO == KIND::FREESPIN_WILD)
            for (float p : s.PREMIOS) spins = std::max(spins, int(std::min(p, 1e9f)));
        c.that(spins <= MAX_FREE_SPINS_AWARD, symbolField(s.ID, "SINPREMIO"),
               "an award of " + figure(spins) + " free spins, above " + std::to_string(MAX_FREE_SPINS_AWARD));
    }
}

} // namespace

// Makes file text fit for a one-line error message. The limit counts bytes read, not written: a
// newline counts as one and comes out as the four characters \x0a.
std::string excerpt(std::string_view text) {
    constexpr size_t MOST = 80;
    std::string out;
    for (size_t i = 0; i < text.size() && i < MOST; ++i) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and get escaped as
        // control characters.
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x20 || ch == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", ch);
            out += buf;
        } else {
            out += char(ch);
        }
    }
    return text.size() > MOST ? out + "..." : out;
}

std::string quote(std::string_view text) { return "\"" + excerpt(text) + "\""; }

// `ok` is written on both paths. NORMAL is also a valid result, so the caller has to look at `ok`
// to notice an unknown text.
KIND kindFromText(std::string_view text, bool& ok) {
    for (size_t i = 0; i < KIND_TEXTS.size(); ++i)
        if (KIND_TEXTS[i] == text) return ok = true, KIND(i);
    ok = false;
    return KIND::NORMAL;
}

std::string_view kindText(KIND kind) { return KIND_TEXTS[size_t(kind)]; }

FeatureMode modeFromText(std::string_view text) {
    for (const ModeName& m : MODE_TEXTS)
        if (m.text == text) return m.mode;
    return FeatureMode::PLAIN;
}

// Sums per reel the weights of the symbols hidden in free spins: hidden weights 5 and 7 on a reel
// give 12. It starts from zero, so it can be run again after a change; entries past N_REELS stay
// 0.
void computeRATE_FREE(MachineData& machine) {
    machine.RATE_FREE.fill(0);
    for (const SYMBOL& s : machine.SYMBOLOS)
        if (s.OCULTO_IN_BONUS)
            for (int r = 0; r < machine.N_REELS; ++r) machine.RATE_FREE[r] += s.FRECUENCIA[r];
}

// Returns the first broken rule, or an empty text for a good record. The first three checks always
// run and do not rely on each other. The later ones index by symbol id and by reel, so each waits
// until no error stands.
std::string checkMachine(const MachineData& m) {
    Check c{m, {}};
    checkShape(c);
    checkReelStyle(c);
    checkTraits(c);
    for (int id = 0; id < int(m.SYMBOLOS.size()) && c.error.empty(); ++id) checkSymbol(c, m.SYMBOLOS[id], id);
    for (size_t g = 0; g < m.GRUPOS.size(); ++g)
        c.that(noNegative(m.GRUPOS[g].PREMIOS), "GRUPOS[" + std::to_string(g) + "].PREMIOS", "negative pay");
    if (c.error.empty()) checkReels(c);
    if (c.error.empty()) checkDrawable(c);
    if (c.error.empty()) checkBounds(c);
    // Comes last, so the rules page is checked for a record that has passed everything else.
    if (c.error.empty())
        if (const std::string page = checkRulesPage(m); !page.empty())
            c.error = "machine " + std::to_string(m.ID) + ": " + page;
    return c.error;
}

// Reads in stages, each skipped once `error` is set, then derives RATE_FREE and runs the record
// check. `ok` is set at the end alone, so a caller must not use `machine` while it is false.
MachineLoad loadMachine(std::string_view text) {
    MachineLoad out;
    // The last argument turns exceptions off: malformed text gives a discarded value, tested on
    // the next line, instead of a throw.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        out.error = "machine file: not a JSON object";
        return out;
    }
    std::string error;
    // One Reader serves all the stages, because it gathers the used keys that readLists finally
    // compares with the file.
    Reader head(j, "", error);
    readHead(head, out.machine);
    if (error.empty()) readReelStyle(head, out.machine.reelStyle, error);
    if (error.empty()) readTraits(head, out.machine.traits, error);
    if (error.empty()) readLists(head, out.machine, error);
    if (!error.empty()) {
        // Carries the ID as far as it was read; if "ID" itself failed, this is the default.
        out.error = "machine " + std::to_string(out.machine.ID) + ": " + error;
        return out;
    }
    computeRATE_FREE(out.machine);
    out.error = checkMachine(out.machine);
    out.ok = out.error.empty();
    return out;
}

MachineSet loadBuiltInMachines() {
    MachineSet set;
    // Sized up front so that each machine goes to index ID - 1, whatever order the files come in.
    set.machines.resize(MACHINE_COUNT);
    std::array<bool, MACHINE_COUNT> seen{};
    for (int i = 0; i < EMBEDDED_MACHINE_FILE_COUNT; ++i) {
        MachineLoad load = loadMachine(EMBEDDED_MACHINE_FILES[i]);
        if (!load.ok) return set.error = load.error, set;
        const int id = load.machine.ID;
        // The index is in range because checkMachine has accepted the ID as 1 to MACHINE_COUNT.
        if (seen[id - 1]) return set.error = "machine " + std::to_string(id) + ": ID: doubled", set;
        seen[id - 1] = true;
        set.machines[id - 1] = std::move(load.machine);
    }
    // A missing file would leave a default record in its place, so every ID has to have been seen.
    for (int id = 1; id <= MACHINE_COUNT; ++id)
        if (!seen[id - 1]) return set.error = "machine " + std::to_string(id) + ": no machine file", set;
    set.ok = true;
    return set;
}

const std::vector<MachineData>& builtInMachines() {
    // Loaded on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no parsing.
    static const MachineSet set = loadBuiltInMachines();
    assert(set.ok && "built-in machines refused; the start-up check must run first");
    return set.machines;
}

} // namespace slots
