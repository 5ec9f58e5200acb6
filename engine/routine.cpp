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

// The frames go with the world; none of them is cancelled any more, whatever their guards do on the way out.
Scheduler::~Scheduler() {
    auto live = std::move(live_);
    live_.clear();
    for (auto& state : live) state->ended = true;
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
    state->liveSlot = live_.size();
    live_.push_back(state);
    if (owner) owner->adopt(state);
    resume(*state);
    return state;
}

void Scheduler::enqueue(RoutineState* state, int kind, double seconds, std::function<bool()> ready) {
    if (state->ended) return; // cancelled during this step: its frame is dropped when the step ends
    if ((kind == Scaled || kind == Real) && !std::isfinite(seconds)) {
        // One such wait would otherwise hold back every later wait of its kind.
        log::error("wait of " + std::to_string(seconds) + " seconds is not finite: counted as zero");
        seconds = 0;
    }
    if (kind == Scaled || kind == Real) {
        timers_[kind].push(Timer{(kind == Scaled ? scaled_now_ : real_now_) + seconds, ++seq_, frame_now_, state});
        return;
    }
    Entry e{++seq_, frame_now_, state->token, state->shared_from_this(), std::move(ready)};
    switch (kind) {
    case Frame: frame_.push_back(std::move(e)); break;
    case EndFrame: endFrame_.push_back(std::move(e)); break;
    default: until_.push_back(std::move(e)); break;
    }
}

void Scheduler::resume(RoutineState& state) {
    if (state.ended) return;
    ++state.token;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.ended) // cancelled during its own step
        dropFrame(state);
    else if (state.handle.done())
        finish(state);
}

void Scheduler::dropFrame(RoutineState& state) {
    ++state.token;
    state.handle.destroy();
    state.handle = {};
}

// Out of the live list and its timer heap: nothing the scheduler holds keeps an ended routine.
void Scheduler::release(RoutineState& state) {
    if (state.timerHeap >= 0) timers_[state.timerHeap].remove(state);
    const std::size_t slot = state.liveSlot;
    if (slot >= live_.size() || live_[slot].get() != &state) return; // the scheduler is going
    std::shared_ptr<RoutineState> gone = std::move(live_[slot]);
    if (slot + 1 != live_.size()) {
        live_[slot] = std::move(live_.back());
        live_[slot]->liveSlot = slot;
    }
    live_.pop_back();
    if (passing_) ended_.push_back(std::move(gone));
}

void Scheduler::finish(RoutineState& state) {
    state.ended = true;
    dropFrame(state);
    auto joiners = std::move(state.joiners);
    release(state); // may free `state`
    for (auto& j : joiners) resume(*j);
}

void Scheduler::cancel(const RoutineHandle& handle) {
    if (auto s = handle.state_.lock()) cancel(s);
}

void Scheduler::cancel(const std::shared_ptr<RoutineState>& state) {
    if (state->ended) return;
    state->ended = true;
    if (!state->running) dropFrame(*state);
    release(*state);
    // Those waiting on it go on next frame rather than inside the cancelling call.
    for (auto& j : state->joiners)
        if (!j->ended) frame_.push_back(Entry{++seq_, frame_now_, j->token, j, {}});
    state->joiners.clear();
}

// ---- Timer heap ----------------------------------------------------------------------------------------

void Scheduler::TimerHeap::place(std::size_t slot, const Timer& timer) {
    timers_[slot] = timer;
    timer.state->timerSlot = slot;
}

void Scheduler::TimerHeap::siftUp(std::size_t slot) {
    const Timer moving = timers_[slot];
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 4;
        if (!moving.before(timers_[parent])) break;
        place(slot, timers_[parent]);
        slot = parent;
    }
    place(slot, moving);
}

void Scheduler::TimerHeap::siftDown(std::size_t slot) {
    const Timer moving = timers_[slot];
    const std::size_t count = timers_.size();
    for (;;) {
        const std::size_t first = 4 * slot + 1;
        if (first >= count) break;
        std::size_t child = first;
        for (std::size_t c = first + 1; c < first + 4 && c < count; ++c)
            if (timers_[c].before(timers_[child])) child = c;
        if (!timers_[child].before(moving)) break;
        place(slot, timers_[child]);
        slot = child;
    }
    place(slot, moving);
}

void Scheduler::TimerHeap::push(const Timer& timer) {
    timer.state->timerHeap = id_;
    timers_.push_back(timer);
    siftUp(timers_.size() - 1);
}

Scheduler::Timer Scheduler::TimerHeap::pop() {
    const Timer first = timers_.front();
    first.state->timerHeap = -1;
    const Timer last = timers_.back();
    timers_.pop_back();
    if (!timers_.empty()) {
        place(0, last);
        siftDown(0);
    }
    return first;
}

void Scheduler::TimerHeap::remove(RoutineState& state) {
    const std::size_t slot = state.timerSlot;
    state.timerHeap = -1;
    const Timer last = timers_.back();
    timers_.pop_back();
    if (slot == timers_.size()) return;
    place(slot, last);
    siftUp(slot);
    siftDown(last.state->timerSlot);
}

// ---- Passes ----------------------------------------------------------------------------------------------

// Moves the due timers that began before `frame` to `out` in one pass over the heap and builds the heap anew
// from the rest: cheaper than popping them one by one once many fall due together.
void Scheduler::TimerHeap::takeAll(double limit, uint64_t frame, std::vector<Due>& out) {
    std::size_t kept = 0;
    for (const Timer& timer : timers_) {
        if (timer.due <= limit && timer.frame < frame) {
            timer.state->timerHeap = -1;
            out.push_back(Due{timer.seq, timer.state->token, timer.state});
        } else {
            place(kept++, timer);
        }
    }
    timers_.resize(kept);
    for (std::size_t slot = kept / 4 + 1; slot-- > 0;)
        if (slot < kept) siftDown(slot);
}

void Scheduler::takeDue(int heap, double now, uint64_t frame) {
    constexpr int POPS_BEFORE_ONE_PASS = 32;
    TimerHeap& timers = timers_[heap];
    scratch_.clear();
    int pops = 0;
    while (!timers.empty() && timers.top().due <= now + kTimeEpsilon) {
        if (++pops > POPS_BEFORE_ONE_PASS) {
            timers.takeAll(now + kTimeEpsilon, frame, due_);
            break;
        }
        const Timer timer = timers.pop();
        if (timer.frame >= frame)
            scratch_.push_back(timer); // began this frame: not yet
        else
            due_.push_back(Due{timer.seq, timer.state->token, timer.state});
    }
    for (const Timer& timer : scratch_) timers.push(timer);
}

void Scheduler::runDue() {
    due_.clear();
    takeDue(Scaled, scaled_now_, frame_now_);
    takeDue(Real, real_now_, frame_now_);
    // A fresh entry's routine has not ended, so live_ holds it through the pass.
    auto keepOrTake = [this](std::vector<Entry>& list, bool checkReady) {
        std::size_t kept = 0;
        for (auto& e : list) {
            if (!fresh(e)) continue;
            if (e.frame < frame_now_ && (!checkReady || e.ready()))
                due_.push_back(Due{e.seq, e.token, e.state.get()});
            else
                list[kept++] = std::move(e);
        }
        list.resize(kept);
    };
    keepOrTake(frame_, false);
    keepOrTake(until_, true);
    std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });
    auto due = std::move(due_);
    due_ = {};
    passing_ = true;
    for (const Due& e : due)
        if (fresh(*e.state, e.token)) resume(*e.state);
    passing_ = false;
    auto ended = std::move(ended_); // freed last: their joiner lists may hold others
    ended_.clear();
    due.clear();
    if (due_.capacity() < due.capacity()) due_ = std::move(due);
    ended.clear();
    if (ended_.empty()) ended_ = std::move(ended); // keep the capacity
}

void Scheduler::runEndOfFrame() {
    auto list = std::move(endFrame_);
    endFrame_ = {};
    for (auto& e : list)
        if (fresh(e)) resume(*e.state);
    list.clear();
    if (endFrame_.empty()) endFrame_ = std::move(list); // keep the capacity
}

} // namespace eng
