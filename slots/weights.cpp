// Strict weights-text parser; nothing of a refused text reaches the record.
#include "slots/weights.h"

#include "engine/log.h"

namespace slots {
namespace {

// Turns a weights text into numbers and puts them on a machine record only when the whole text
// parses and the resulting record passes checkMachine. parseWeights cuts the text at '&' and hands
// the parts to number and entry, which stop at the first bad part and leave the reason in the
// error string. weightsRefusal and applyWeights share this parse and the trial copy made by
// weighed, so both reach the same verdict.
constexpr int MAX_NUMBER = 1000000;

// Splits on one separator, keeping empty parts (they are refused by the caller).
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        // At least one part is returned, even for an empty text, so callers may read element 0
        // unchecked.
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
        if (c < '0' || c > '9') return error = quote(part) + " is not a whole number", false;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v cannot pass 10,000,009 and a long run of digits cannot
        // overflow it.
        if (v > MAX_NUMBER) return error = quote(part) + " is too large", false;
    }
    out = int(v);
    return true;
}

bool entry(std::string_view text, int symbols, int reels, WeightEntry& out, std::string& error) {
    // "3--5" splits into an empty part, which stands for a negative number written after the separator.
    const std::vector<std::string_view> numbers = split(text, '-');
    if (!number(numbers[0], out.symbol, error)) return false;
    if (out.symbol >= symbols) return error = "symbol id " + std::to_string(out.symbol) + " out of range", false;
    if (int(numbers.size()) - 1 > reels)
        return error = "symbol " + std::to_string(out.symbol) + " has more weights than reels", false;
    for (size_t k = 1; k < numbers.size(); ++k) {
        int w = 0;
        // "3--5" gives "3", "", "5", and the gap before the last part reads as a minus sign. "3-"
        // ends in its gap and is refused by number() as an empty part.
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
        WeightEntry e;
        if (!entry(parts[i], symbols, reels, e, out.error)) return out;
        out.entries.push_back(std::move(e));
    }
    // Set only here. After a refusal the entries read so far are still in the result, so callers
    // must test ok first.
    out.ok = true;
    return out;
}

namespace {

// The record with the parsed weights, checked as the machine files are.
MachineData weighed(const MachineData& machine, const WeightsParse& parsed, std::string& error) {
    MachineData out = machine;
    out.HUECO = parsed.HUECO;
    // Entries are written in text order, weight by weight. "3-1-1-1" followed by "3-5-6" leaves
    // symbol 3 with 5, 6, 1, and reels without a weight in the text keep the record's own.
    for (const WeightEntry& e : parsed.entries)
        for (size_t k = 0; k < e.weights.size(); ++k) out.SYMBOLOS[e.symbol].FRECUENCIA[k] = e.weights[k];
    // Runs once the new weights are in, and before the check, so that the check sees the finished
    // record.
    computeRATE_FREE(out);
    error = checkMachine(out);
    return out;
}

} // namespace

std::string weightsRefusal(const MachineData& machine, std::string_view text) {
    const WeightsParse parsed = parseWeights(text, machine.N_SYMBOL, machine.N_REELS);
    if (!parsed.ok) return parsed.error;
    std::string error;
    weighed(machine, parsed, error);
    return error;
}

bool applyWeights(MachineData& machine, std::string_view text) {
    const WeightsParse parsed = parseWeights(text, machine.N_SYMBOL, machine.N_REELS);
    std::string error = parsed.error;
    // A parse error skips weighed() and keeps its reason; otherwise the check's answer replaces
    // it. One test of error therefore covers both refusals.
    MachineData next = parsed.ok ? weighed(machine, parsed, error) : MachineData{};
    if (!error.empty()) {
        eng::log::warn("weights text for FREQ_" + std::to_string(machine.ID) + " refused: " + error);
        return false;
    }
    eng::log::info("RAKE" + std::string(text));
    eng::log::info("TIENE (" + std::to_string(parsed.entries.size() + 1) + ") SYMBOLOS");
    machine = std::move(next);
    eng::log::info("creando mi hueco" + std::to_string(machine.HUECO));
    return true;
}

} // namespace slots
