// Delivery of held service callbacks.
#include "engine/callback_queue.h"

namespace eng {

void CallbackQueue::pump() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& callback : due)
        if (callback) callback();
}

} // namespace eng
