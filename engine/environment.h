// The process environment as a plain map, so code that reads variables can be handed a made-up one in tests.
#pragma once
#include <map>
#include <string>

namespace eng {

using Environment = std::map<std::string, std::string, std::less<>>;

// Every variable of this process, by name.
Environment currentEnvironment();

} // namespace eng
