// Log sink: standard error, an optional file kept under a size by moving it aside, and the innermost capture
// of a test.
#include "engine/log.h"

#include <cstdio>

namespace eng::log {
namespace {
// Sends each log line to a capture or standard error and, independently, to the log file. The
// level functions all go through write, which consults the shared state below: the innermost
// Capture takes the line in place of standard error, while an open file still gets it. Captures
// chain through previous_, so they must end in the reverse order of their creation.
FILE* g_file = nullptr;
std::string g_path;
long g_fileBytes = 0;
bool g_quiet = false;
bool g_debug = false;
Capture* g_capture = nullptr;

// Keeps the file and one previous file; the game runs for days, the disk is the player's.
void rotateIfFull(std::size_t adding) {
    // An empty file is never rotated, so a single line above the limit is still written. With
    // 1,048,500 bytes filed, adding 100 exceeds 1,048,576 and rotates.
    if (g_fileBytes + static_cast<long>(adding) <= kMaxFileBytes || g_fileBytes == 0) return;
    std::fclose(g_file);
    const std::string previous = g_path + ".1";
    std::rename(g_path.c_str(), previous.c_str());
    g_file = std::fopen(g_path.c_str(), "w");
    g_fileBytes = 0;
    // Goes straight to standard error, since error() would re-enter write. File logging then stays
    // off until openFile succeeds.
    if (!g_file) std::fprintf(stderr, "[error] cannot start a new log file at %s\n", g_path.c_str());
}
} // namespace

void write(std::string_view level, std::string_view line, bool debug) {
    std::string text;
    text.reserve(level.size() + line.size() + 2);
    text.append(level).append(" ").append(line);
    if (g_capture) {
        g_capture->lines_.push_back(text);
    } else if (!g_quiet && (!debug || g_debug)) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (g_file && (!debug || g_debug)) {
        rotateIfFull(text.size() + 1);
        // Rotation may have failed to reopen the file.
        if (!g_file) return;
        std::fprintf(g_file, "%s\n", text.c_str());
        // Flushed per line, so a crash does not lose lines still in the stdio buffer.
        std::fflush(g_file);
        g_fileBytes += static_cast<long>(text.size() + 1);
    }
}

std::string quote(std::string_view text, std::size_t keep) {
    const bool cut = text.size() > keep;
    // With keep 3, "abé" has 4 bytes and index 3 falls on the second byte of é, so end moves back
    // to 2 and the result is "ab...". Reading text[end] is in range because a cut means size >
    // keep.
    std::size_t end = cut ? keep : text.size();
    // Cut before a character, not inside one.
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped as
    // control bytes.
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

void debug(std::string_view line) {
    if (debugOn()) write("[debug]", line, true);
}
// A capture wants debug lines even with debug off; write still keeps those out of the file.
bool debugOn() { return g_capture || g_debug; }
void setDebug(bool on) { g_debug = on; }
void info(std::string_view line) { write("[info]", line, false); }
void warn(std::string_view line) { write("[warn]", line, false); }
void error(std::string_view line) { write("[error]", line, false); }

bool openFile(const std::string& path) {
    // Opened before the old file is closed, so a failure leaves the current log running.
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    if (g_file) std::fclose(g_file);
    g_file = f;
    g_path = path;
    // The size already in the file counts towards the limit.
    std::fseek(f, 0, SEEK_END);
    g_fileBytes = std::ftell(f);
    if (g_fileBytes < 0) g_fileBytes = 0;
    return true;
}

void closeFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    g_path.clear();
    g_fileBytes = 0;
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
