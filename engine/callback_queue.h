// Callbacks of outside services, held until the frame loop delivers them on the main thread.
// A service posts a callback instead of calling it inside the request, so the caller never sees its answer
// before the request has returned.
#pragma once
#include <functional>
#include <vector>

namespace eng {

class CallbackQueue {
public:
    void post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
    // Runs the callbacks posted before this call, oldest first; those they post wait for the next pump.
    void pump();
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

} // namespace eng
