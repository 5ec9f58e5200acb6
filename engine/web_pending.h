// Replies that wait for the next pump, shared by the web transports: a reply known at once (a file read, a
// refused address, a scripted answer) is still delivered later, so a request is never done inside the call
// that made it. A reply may be held back until released (the fake's in-flight requests).
#pragma once
#include "engine/web.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class PendingReplies {
public:
    // Queues `result` for `request`; a held one waits for release().
    void add(const std::shared_ptr<WebRequest>& request, WebResult result, bool held = false);
    // Unholds the replies whose request URL is `url` (every held reply when empty); returns how many.
    int release(std::string_view url);
    // Completes the requests of every unheld reply and forgets them; replies of requests dropped or already
    // done (cancelled) are forgotten without effect.
    void deliver();
    // Replies whose request is alive and not done.
    int waiting() const;

private:
    struct Entry {
        std::weak_ptr<WebRequest> request;
        WebResult result;
        bool held;
    };
    static bool live(const Entry& entry);
    std::vector<Entry> entries_;
};

} // namespace eng
