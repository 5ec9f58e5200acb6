// Log sink: standard error, an optional file, and the innermost capture of a test.
#include "engine/log.h"

#include <cstdio>

namespace eng::log {
namespace {
FILE* g_file = nullptr;
bool g_quiet = false;
Capture* g_capture = nullptr;
} // namespace

void write(std::string_view level, std::string_view line) {
    std::string text;
    text.reserve(level.size() + line.size() + 2);
    text.append(level).append(" ").append(line);
    if (g_capture) {
        g_capture->lines_.push_back(text);
    } else if (!g_quiet) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (g_file) {
        std::fprintf(g_file, "%s\n", text.c_str());
        std::fflush(g_file);
    }
}

std::string quote(std::string_view text, std::size_t keep) {
    const bool cut = text.size() > keep;
    std::size_t end = cut ? keep : text.size();
    // Cut before a character, not inside one.
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out = "\"";
    for (unsigned char c : text.substr(0, end)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out + (cut ? "...\"" : "\"");
}

void info(std::string_view line) { write("[info]", line); }
void warn(std::string_view line) { write("[warn]", line); }
void error(std::string_view line) { write("[error]", line); }

bool openFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    if (g_file) std::fclose(g_file);
    g_file = f;
    return true;
}

void setQuiet(bool quiet) { g_quiet = quiet; }

Capture::Capture() : previous_(g_capture) { g_capture = this; }
Capture::~Capture() { g_capture = previous_; }

bool Capture::contains(std::string_view part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace eng::log
