// A virtual X display of the test's own: Xvfb started with -displayfd (it picks a free display number and
// says which) and -nolisten tcp, so tests run in parallel without xvfb-run or xauth. DISPLAY points at it
// while the object lives; the server is stopped with it.
#pragma once
#include <string>

#include <sys/types.h>

namespace testing_desktop {

class Xvfb {
public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    // Empty when the server started; else why not.
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string error_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

} // namespace testing_desktop
