// Strict weights-text parser; nothing of a refused text reaches the record.
#include "slots/weights.h"

#include "engine/log.h"

namespace slots {
namespace {

constexpr int MAX_NUMBER = 1000000;

// Splits on one separator, keeping empty parts (they are refused by the caller).
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A decimal whole number 0..MAX_NUMBER; a sign, a space or anything else is refused.
bool number(std::string_view part, int& out, std::string& error) {
    if (part.empty()) return error = "empty part", false;
    if (part.front() == '-') return error = "negative number", false;
    long long v = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return error = "\"" + std::string(part) + "\" is not a whole number", false;
        v = v * 10 + (c - '0');
        if (v > MAX_NUMBER) return error = "\"" + std::string(part) + "\" is too large", false;
    }
    out = int(v);
    return true;
}

bool entry(std::string_view text, int symbols, int reels, WEIGHT_ENTRY& out, std::string& error) {
    // "3--5" splits into an empty part, which stands for a negative number written after the separator.
    const std::vector<std::string_view> numbers = split(text, '-');
    if (!number(numbers[0], out.symbol, error)) return false;
    if (out.symbol >= symbols) return error = "symbol id " + std::to_string(out.symbol) + " out of range", false;
    if (int(numbers.size()) - 1 > reels)
        return error = "symbol " + std::to_string(out.symbol) + " has more weights than reels", false;
    for (size_t k = 1; k < numbers.size(); ++k) {
        int w = 0;
        if (numbers[k].empty() && k + 1 < numbers.size()) return error = "negative number", false;
        if (!number(numbers[k], w, error)) return false;
        out.weights.push_back(w);
    }
    return true;
}

} // namespace

WeightsParse parseWeights(std::string_view text, int symbols, int reels) {
    WeightsParse out;
    const std::vector<std::string_view> parts = split(text, '&');
    if (!number(parts[0], out.HUECO, out.error)) return out;
    if (out.HUECO > 100) return out.error = "blank percentage above 100", out;
    for (size_t i = 1; i < parts.size(); ++i) {
        WEIGHT_ENTRY e;
        if (!entry(parts[i], symbols, reels, e, out.error)) return out;
        out.entries.push_back(std::move(e));
    }
    out.ok = true;
    return out;
}

bool applyWeights(MACHINE_DATA& machine, std::string_view text) {
    const WeightsParse parsed = parseWeights(text, machine.N_SYMBOL, machine.N_REELS);
    if (!parsed.ok) {
        eng::log::warn("weights text for FREQ_" + std::to_string(machine.ID) + " refused: " + parsed.error);
        return false;
    }
    eng::log::info("RAKE" + std::string(text));
    eng::log::info("TIENE (" + std::to_string(parsed.entries.size() + 1) + ") SYMBOLOS");
    machine.HUECO = parsed.HUECO;
    for (const WEIGHT_ENTRY& e : parsed.entries)
        for (size_t k = 0; k < e.weights.size(); ++k) machine.SYMBOLOS[e.symbol].FRECUENCIA[k] = e.weights[k];
    eng::log::info("creando mi hueco" + std::to_string(machine.HUECO));
    computeRATE_FREE(machine);
    return true;
}

const std::array<DEFAULT_WEIGHTS, MACHINE_COUNT> FREQ_DEFAULTS {{
    {1, "28&0-50-50-50&1-40-40-40&2-25-30-25&3-25-25-25&4-7-11-7&5-3-6-3&6-0-10-0&7-0-5-0&8-0-2-0", 11},
    {2, "36&0-5-10-5-0&1-25-25-25-0&2-20-20-15-0&3-12-12-10-0&4-9-10-9-0&5-5-5-5-0&6-0-0-0-20&7-0-0-0-15&8-0-0-0-10&9-0-0-0-8&10-0-0-0-7&11-0-0-0-4&12-0-0-0-3&13-0-0-0-2", 10},
    {3, "44&0-50-50-30&1-20-40-30&2-20-15-15&3-15-15-25&4-25-20-10&5-4-4-3&6-2-3-1&7-1-2-1", 12},
    {4, "21&0-41-44-44&1-41-44-45&2-41-44-45&3-20-20-20&4-19-19-19&5-6-8-7", 13},
    {5, "0&0-14-12-12-12-12&1-12-10-10-10-10&2-10-10-12-10-10&3-11-9-9-9-9&4-9-11-9-9-9&5-5-6-6-6-6&6-6-5-6-6-6&7-5-5-5-6-8&8-1-2-5-3-2&9-3-2-1-3-3", 14},
    {6, "51&0-50-50-50&1-40-40-40&2-25-30-25&3-25-25-20&4-25-25-20&5-15-15-13", 15},
    {7, "48&0-19-19-19&1-4-4-4&2-16-16-16&4-4-4-3&4-7-7-7&5-2-3-3&6-6-6-6&7-2-2-1&8-4-3-5&9-2-1-3", 12},
    {8, "0&0-12-13-15&1-11-11-12&2-10-10-12&3-0-0-5&4-5-5-5&5-3-3-3&6-0-0-2&7-0-0-0", 12},
    {9, "0&0-15-15-15-15-10&1-12-12-12-12-10&2-10-10-10-10-10&3-10-10-10-10-10&4-10-10-10-10-10&5-10-10-10-10-10&6-15-15-15-10-10&7-15-15-10-10-15&8-15-10-10-10-15&9-8-8-8-8-4&10-7-7-7-7-4&11-2-5-5-4-2&12-0-4-3-4-0", 13},
    {10, "54&0-45-45-42&1-35-31-33&2-20-20-24&3-8-8-11&4-10-10-5&5-1-1-2&6-0-0-2", 15},
    {11, "10&0-25-25-25&1-25-25-25&2-20-20-20&3-25-16-16&4-30-20-30&5-11-10-11&6-6-3-1", 10},
    {12, "50&0-25-25-25&1-25-25-25&2-20-20-20&3-16-16-16&4-15-13-15&5-3-2-3", 10},
    {13, "20&0-15-15-15&1-15-15-15&2-15-15-15&3-20-20-20&4-20-20-20&5-20-20-20&6-10-8-3", 11},
    {14, "46&0-35-35-25&1-25-30-30&2-20-25-20&3-15-16-15&4-10-12-10&5-5-2-4&6-4-2-3", 10},
    {15, "35&0-23-23-23&1-25-25-25&2-20-20-15&3-12-12-10&4-9-10-9&5-4-5-3", 10},
}};

} // namespace slots
