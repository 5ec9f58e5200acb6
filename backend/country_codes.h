// The language table of the social login (COUTRY_CODES): the device's system language to the two-letter
// country code that makes the first-run locale "XX_" + code.
#pragma once
#include <span>
#include <string_view>

namespace backend {

struct LanguageCode {
    std::string_view language; // English name, words run together ("ChineseSimplified")
    std::string_view code;
};

std::span<const LanguageCode> COUTRY_CODES();

// The code of a system language, "US" for one the table lacks. Case, spaces and "-" in the name are ignored,
// so "Chinese Simplified" and "Serbo-Croatian" match as well.
std::string_view ToCountryCode(std::string_view language);

} // namespace backend
