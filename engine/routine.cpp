// Scheduler of routines: timer heaps for scaled and real waits, lists for frame, end-of-frame and
// predicate waits. Stale entries (of a routine resumed or cancelled since) are skipped when met, so a
// frame's cost follows the routines that resume, not those that wait.
#include "engine/routine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"

namespace eng {
namespace {
constexpr double kTimeEpsilon = 1e-7;
}

bool RoutineHandle::done() const {
    auto s = state_.lock();
    return !s || s->ended;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Routine::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
    return {state->scheduler, state, Scheduler::Scaled, w.seconds};
}
Routine::Suspend Routine::promise_type::await_transform(WaitRealSeconds w) {
    return {state->scheduler, state, Scheduler::Real, w.seconds};
}
Routine::Suspend Routine::promise_type::await_transform(WaitNextFrame) {
    return {state->scheduler, state, Scheduler::Frame};
}
Routine::Suspend Routine::promise_type::await_transform(WaitEndOfFrame) {
    return {state->scheduler, state, Scheduler::EndFrame};
}
Routine::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    return {state->scheduler, state, Scheduler::Until, 0, std::move(w.ready)};
}
Routine::Join Routine::promise_type::await_transform(const RoutineHandle& h) {
    auto target = h.state_.lock();
    if (target && target->ended) target.reset();
    return {std::move(target), state};
}
Routine::Join Routine::promise_type::await_transform(Routine&& child) {
    // A cancelled caller is only finishing its step: what it would start now would outlive it.
    if (state->ended) return {nullptr, state, true};
    auto target = state->scheduler->launch(std::move(child), state->owner);
    if (!target) return {nullptr, state, true};
    if (target->ended) target.reset();
    return {std::move(target), state};
}

void Routine::Suspend::await_suspend(std::coroutine_handle<>) const { scheduler->enqueue(state, kind, seconds, ready); }

bool Routine::Join::await_ready() const noexcept { return !target && !refused; }
// A refused child leaves the caller suspended; it was cancelled, so its frame is dropped after this step.
void Routine::Join::await_suspend(std::coroutine_handle<>) const {
    assert((!refused || state->ended) && "a child is refused only to a cancelled routine");
    if (target) target->joiners.push_back(state->shared_from_this());
}

void Scheduler::setNow(uint64_t frame, double scaledTime, double realTime) {
    frame_now_ = frame;
    scaled_now_ = scaledTime;
    real_now_ = realTime;
}

RoutineHandle Scheduler::start(Routine routine, Component* owner) {
    return RoutineHandle(launch(std::move(routine), owner));
}

std::shared_ptr<RoutineState> Scheduler::launch(Routine routine, Component* owner) {
    if (owner && !owner->mayRunRoutines()) {
        log::warn("routine not started: object \"" + owner->object().name() + "\" is inactive or destroyed");
        return nullptr; // `routine` drops its unstarted frame
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    state->scheduler = this;
    state->owner = owner;
    state->handle.promise().state = state.get();
    ++live_;
    if (owner) owner->adopt(state);
    resume(state);
    return state;
}

void Scheduler::enqueue(RoutineState* state, int kind, double seconds, std::function<bool()> ready) {
    if ((kind == Scaled || kind == Real) && !std::isfinite(seconds)) {
        // One such wait would otherwise hold back every later wait of its kind.
        log::error("wait of " + std::to_string(seconds) + " seconds is not finite: counted as zero");
        seconds = 0;
    }
    Entry e{0, ++seq_, frame_now_, state->token, state->shared_from_this(), std::move(ready)};
    switch (kind) {
    case Scaled:
        e.due = scaled_now_ + seconds;
        scaled_.push(std::move(e));
        break;
    case Real:
        e.due = real_now_ + seconds;
        real_.push(std::move(e));
        break;
    case Frame: frame_.push_back(std::move(e)); break;
    case EndFrame: endFrame_.push_back(std::move(e)); break;
    default: until_.push_back(std::move(e)); break;
    }
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& state) {
    if (state->ended) return;
    ++state->token;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->ended) // cancelled during its own step
        dropFrame(*state);
    else if (state->handle.done())
        finish(state);
}

void Scheduler::dropFrame(RoutineState& state) {
    ++state.token;
    state.handle.destroy();
    state.handle = {};
}

void Scheduler::finish(const std::shared_ptr<RoutineState>& state) {
    state->ended = true;
    dropFrame(*state);
    --live_;
    auto joiners = std::move(state->joiners);
    for (auto& j : joiners) resume(j);
}

void Scheduler::cancel(const RoutineHandle& handle) {
    if (auto s = handle.state_.lock()) cancel(s);
}

void Scheduler::cancel(const std::shared_ptr<RoutineState>& state) {
    if (state->ended) return;
    state->ended = true;
    --live_;
    if (!state->running) dropFrame(*state);
    // Those waiting on it go on next frame rather than inside the cancelling call.
    for (auto& j : state->joiners)
        if (!j->ended) frame_.push_back(Entry{0, ++seq_, frame_now_, j->token, j, {}});
    state->joiners.clear();
}

void Scheduler::takeDue(Heap& heap, double now, uint64_t frame) {
    scratch_.clear();
    while (!heap.empty() && heap.top().due <= now + kTimeEpsilon) {
        Entry e = std::move(const_cast<Entry&>(heap.top()));
        heap.pop();
        if (!fresh(e)) continue;
        if (e.frame >= frame)
            scratch_.push_back(std::move(e)); // began this frame: not yet
        else
            due_.push_back(std::move(e));
    }
    for (auto& e : scratch_) heap.push(std::move(e));
}

void Scheduler::runDue() {
    due_.clear();
    takeDue(scaled_, scaled_now_, frame_now_);
    takeDue(real_, real_now_, frame_now_);
    auto keepOrTake = [this](std::vector<Entry>& list, bool checkReady) {
        std::size_t kept = 0;
        for (auto& e : list) {
            if (!fresh(e)) continue;
            if (e.frame < frame_now_ && (!checkReady || e.ready()))
                due_.push_back(std::move(e));
            else
                list[kept++] = std::move(e);
        }
        list.resize(kept);
    };
    keepOrTake(frame_, false);
    keepOrTake(until_, true);
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    auto due = std::move(due_);
    due_ = {};
    for (auto& e : due)
        if (fresh(e)) resume(e.state);
    due.clear();
    if (due_.capacity() < due.capacity()) due_ = std::move(due);
}

void Scheduler::runEndOfFrame() {
    auto list = std::move(endFrame_);
    endFrame_ = {};
    for (auto& e : list)
        if (fresh(e)) resume(e.state);
    list.clear();
    if (endFrame_.empty()) endFrame_ = std::move(list); // keep the capacity
}

} // namespace eng
