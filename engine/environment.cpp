// Reads the process environment once into a map.
#include "engine/environment.h"

#include <unistd.h>

namespace eng {

Environment currentEnvironment() {
    Environment env;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string line = *entry;
        std::size_t eq = line.find('=');
        if (eq != std::string::npos) env.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return env;
}

} // namespace eng
