// Language table and its look-up (see country_codes.h).
#include "backend/country_codes.h"

#include <algorithm>
#include <array>
#include <string>

namespace backend {

namespace {

// clang-format off
constexpr auto TABLE = std::to_array<LanguageCode>({
    {"Afrikaans", "ZA"}, {"Arabic", "SA"}, {"Basque", "US"}, {"Belarusian", "BY"}, {"Bulgarian", "BG"},
    {"Catalan", "ES"}, {"Chinese", "CN"}, {"ChineseSimplified", "CN"}, {"ChineseTraditional", "CN"},
    {"Czech", "CZ"}, {"Danish", "DK"}, {"Dutch", "BE"}, {"English", "US"}, {"Estonian", "EE"},
    {"Faroese", "FO"}, {"Finnish", "FI"}, {"French", "FR"}, {"German", "DE"}, {"Greek", "GR"},
    {"Hebrew", "IL"}, {"Hungarian", "HU"}, {"Icelandic", "IS"}, {"Indonesian", "ID"}, {"Italian", "IT"},
    {"Japanese", "JP"}, {"Korean", "KR"}, {"Latvian", "LV"}, {"Lithuanian", "LT"}, {"Norwegian", "NO"},
    {"Polish", "PL"}, {"Portuguese", "PT"}, {"Romanian", "RO"}, {"Russian", "RU"},
    // No single country speaks it; like Basque it takes the default.
    {"SerboCroatian", "US"},
    {"Slovak", "SK"}, {"Slovenian", "SI"}, {"Spanish", "ES"}, {"Swedish", "SE"}, {"Thai", "TH"},
    {"Turkish", "TR"}, {"Ukrainian", "UA"}, {"Vietnamese", "VN"},
});
// clang-format on

constexpr std::string_view DEFAULT_CODE = "US";

// Drops spaces and hyphens and lowers ASCII letters by hand, independent of the locale:
// "Serbo-Croatian" becomes "serbocroatian". Other bytes pass through unchanged.
std::string folded(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ' ' && c != '-') out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

} // namespace

// The span points into a constant table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const LanguageCode> COUTRY_CODES() { return TABLE; }

std::string_view ToCountryCode(std::string_view language) {
    const std::string wanted = folded(language);
    // Rows are folded as well, so the table can keep its capitals: "chinese simplified" and
    // "ChineseSimplified" both meet as "chinesesimplified" and give "CN". The match is on the
    // whole name, never a part. An empty name matches no row and gives "US".
    auto it = std::find_if(TABLE.begin(), TABLE.end(),
                           [&](const LanguageCode& row) { return folded(row.language) == wanted; });
    return it == TABLE.end() ? DEFAULT_CODE : it->code;
}

} // namespace backend
