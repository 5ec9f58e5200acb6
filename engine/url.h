// Address helpers shared by the web client and the platform: percent-encoding and reading a URL's scheme.
#pragma once
#include <string>
#include <string_view>

namespace eng {

// Percent-encodes every byte but the unreserved ones (ASCII letters, digits, "-", "_", ".", "~") and those in
// `keep`; a space becomes "%20".
std::string percentEncode(std::string_view text, std::string_view keep = "");
// The lower-case scheme of `url` ("https"), or "" when it has none.
std::string urlScheme(std::string_view url);

} // namespace eng
