// Component lifecycle switches (enable, onEnable/onDisable) and the routines a component owns.
#include "engine/component.h"

#include <cassert>

#include "engine/object.h"
#include "engine/world.h"

namespace eng {

// Folds a component's switches and its object's activity into one state, on_, so that onEnable and
// onDisable alternate, and passes routine requests to the world's scheduler. Routines have a
// looser condition: mayRunRoutines() ignores enabled_. The component keeps only weak references to
// its routines.
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return object_->world().time(); }

Store& Component::store() const {
    Store* s = object_->world().services().store;
    assert(s && "the world has no store");
    return *s;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshEnabled();
}

bool Component::isActiveAndEnabled() const { return !doomed_ && enabled_ && object_->activeInHierarchy(); }

void Component::refreshEnabled() {
    const bool want = awoken_ && isActiveAndEnabled();
    if (want && !on_) {
        // Set before the callback: if onEnable calls setEnabled(false), the nested refresh finds
        // on_ true and runs onDisable.
        on_ = true;
        onEnable();
    } else if (!want && on_) {
        on_ = false;
        onDisable();
    }
}

bool Component::mayRunRoutines() const { return !doomed_ && object_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) { return world().scheduler().start(std::move(routine), this); }

void Component::stopRoutine(const RoutineHandle& handle) { world().scheduler().cancel(handle); }

void Component::stopAllRoutines() {
    // Moved out first, so a cancel that reaches back into routines_ cannot disturb this loop.
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& w : list)
        if (auto s = w.lock()) world().scheduler().cancel(s);
}

void Component::adopt(const std::shared_ptr<RoutineState>& state) {
    // Sweeps ended routines only when a vector of 16 or more is full, just before it would grow.
    if (routines_.size() >= 16 && routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) {
            auto s = w.lock();
            return !s || s->ended;
        });
    }
    routines_.push_back(state);
}

} // namespace eng
