// Percent-encoding and scheme reading; ASCII only, whatever the process locale says about bytes above 127.
#include "engine/url.h"

namespace eng {
namespace {

// Encodes text byte by byte and reads a URL's scheme, both through these small character tests.
// The tests take unsigned char, so bytes above 127 stay positive and match no range.
bool asciiAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool asciiAlnum(unsigned char c) { return asciiAlpha(c) || (c >= '0' && c <= '9'); }
bool unreserved(unsigned char c) { return asciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool schemeChar(unsigned char c) { return asciiAlnum(c) || c == '+' || c == '-' || c == '.'; }

} // namespace

std::string percentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // '%' is escaped unless `keep` lists it, so encoding a text twice turns "%20" into
        // "%2520".
        if (unreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: byte 0xE9 splits into 14 and 9 and gives "%E9".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string urlScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !asciiAlpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme;
    for (unsigned char c : url.substr(0, colon)) {
        // "a/b:c" has no scheme because the slash stops it here, while "localhost:80" reads as
        // scheme "localhost".
        if (!schemeChar(c)) return {};
        scheme += static_cast<char>(asciiAlpha(c) ? (c | 0x20) : c);
    }
    return scheme;
}

} // namespace eng
