// Plain-text log lines to standard error and, once opened, a log file; tests capture lines instead.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace log {
// Diagnostic lines made every spin or frame: kept by a capture, printed and filed only while debug is on.
void debug(std::string_view line);
// Whether a debug line would go anywhere; a caller checks it before building one.
bool debugOn();
// Debug lines also go to standard error and the file (off by default).
void setDebug(bool on);
void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);

// Outside text fit to quote in a line: in double quotes, cut to `keep` bytes (then "..."), control bytes,
// quotes and backslashes escaped (\n, \t, \xNN), so a bad word cannot flood or forge the log.
std::string quote(std::string_view text, std::size_t keep = 80);

// The size at which the log file is moved to `path` + ".1" (replacing an older one) and started afresh.
inline constexpr long kMaxFileBytes = 1 << 20;

// Also appends every later line to `path` (created if missing). Returns false if it cannot be opened.
bool openFile(const std::string& path);
// Stops writing to the file.
void closeFile();
// Lines stop going to standard error (the file, if open, still gets them).
void setQuiet(bool quiet);

// While alive, every line is also kept in `lines` (and not printed to standard error).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view part) const;
    void clear() { lines_.clear(); }

private:
    friend void write(std::string_view level, std::string_view line, bool debug);
    std::vector<std::string> lines_;
    Capture* previous_;
};
} // namespace log

} // namespace eng
