// Routines: C++20 coroutines that belong to a component and advance with the frame loop.
//
//   Routine Blink() { for (;;) { light.on = !light.on; co_await eng::wait(0.5); } }
//   startRoutine(Blink());            // the first step runs here, inside the call
//
// Awaitables: wait(s) scaled game seconds, waitReal(s) unscaled seconds, nextFrame(), endOfFrame(),
// until(pred) checked once a frame, another routine's handle (resume when it ends, at once if it has), or a
// Routine value (runs as a child of the same owner, the caller resumes when it ends).
// A timed, frame or predicate wait never resumes in the frame it began, so wait(0.001) means "next frame",
// and a routine takes at most one step per frame from them. Routines due in one frame resume in the order they
// began waiting. endOfFrame() resumes at the end of the frame it began in (the next one when begun during the
// end-of-frame pass). A join resumes inside the step in which its routine ends; when that routine is
// cancelled instead, the next frame. A non-finite wait is an error: logged, it counts as zero.
// A routine runs only on a live, active owner, however it is started: on an inactive or destroyed one
// nothing runs (logged). A routine is cancelled when its owner's object is deactivated or destroyed: its
// frame is destroyed at once (or, when it is the one running, right after its current step), so RAII guards
// in it release. A cancelled routine that then awaits a child starts nothing and never passes the co_await.
// Trap (GCC 12): a lambda with non-trivial captures (handles, shared pointers) written inside the co_await
// expression, `co_await eng::until([h] {...})`, is destroyed twice. Name the lambda first, then await it.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;
class Scheduler;
struct RoutineState;

struct WaitSeconds {
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};
struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitUntil {
    std::function<bool()> ready;
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
inline WaitRealSeconds waitReal(double seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitEndOfFrame endOfFrame() { return {}; }
inline WaitUntil until(std::function<bool()> ready) { return {std::move(ready)}; }

// A started routine; reads done once it has ended (finished or cancelled). Awaitable.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool done() const;

private:
    friend class Scheduler;
    friend class Component;
    friend class Routine;
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    // Suspends the routine and hands it to the scheduler, which resumes it when the wait is over.
    struct Suspend {
        Scheduler* scheduler;
        RoutineState* state;
        int kind;
        double seconds = 0;
        std::function<bool()> ready{};
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };
    struct Join {
        std::shared_ptr<RoutineState> target; // null when it has already ended
        RoutineState* state;
        bool refused = false; // a child that was not started: the caller never resumes
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitRealSeconds w);
        Suspend await_transform(WaitNextFrame);
        Suspend await_transform(WaitEndOfFrame);
        Suspend await_transform(WaitUntil w);
        Join await_transform(const RoutineHandle& h);
        Join await_transform(Routine&& child);
    };

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(handle_type h) : h_(h) {}
    handle_type release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    handle_type h_;
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::handle_type handle;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    uint64_t token = 0; // bumped at every resume and cancel: queue entries with an older token are stale
    bool running = false;
    bool ended = false;
    std::vector<std::shared_ptr<RoutineState>> joiners;
    // Where the scheduler keeps it: its place among the live routines, and in a timer heap while it waits on
    // one (-1 otherwise), so that ending it takes it out of both at once.
    std::size_t liveSlot = 0;
    int timerHeap = -1;
    std::size_t timerSlot = 0;
    ~RoutineState();
};

// Owns the waiting routines of one world. Time comes from the world at every pass.
class Scheduler {
public:
    enum Kind { Scaled = 0, Real = 1, Frame = 2, EndFrame = 3, Until = 4 };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Starts `routine` for `owner`: runs its first step now. Returns a handle to it; on an inactive or
    // destroyed owner nothing runs (logged) and the handle reads done.
    RoutineHandle start(Routine routine, Component* owner);
    // Ends the routine now (or after its current step, if it is the one running).
    void cancel(const std::shared_ptr<RoutineState>& state);
    void cancel(const RoutineHandle& handle);

    // The frame and clocks that new waits count from; set by the world at the start of every frame.
    void setNow(uint64_t frame, double scaledTime, double realTime);
    // Resumes every routine whose wait is over, in the order the waits began; called once a frame.
    void runDue();
    // Resumes the routines that began waiting for the end of the frame before this call.
    void runEndOfFrame();

    // Routines started and not yet ended.
    std::size_t liveCount() const { return live_.size(); }

private:
    friend struct Routine::Suspend;
    friend struct Routine::Join;
    friend struct Routine::promise_type;
    struct Entry {
        uint64_t seq;
        uint64_t frame;
        uint64_t token;
        std::shared_ptr<RoutineState> state;
        std::function<bool()> ready;
    };
    // A timed wait: small and plain, since hundreds move through the heaps every frame. The routine is kept
    // alive by live_, and taken out of its heap when it ends.
    struct Timer {
        double due;
        uint64_t seq;
        uint64_t frame;
        RoutineState* state;
        bool before(const Timer& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    // A routine due in this frame's pass: plain, since hundreds are sorted every frame. The routines a pass
    // ends are kept until it is over (`ended_`), so that a due entry never points at a freed routine.
    struct Due {
        uint64_t seq;
        uint64_t token;
        RoutineState* state;
    };
    // A four-way min-heap that tells each routine where its timer is: half the levels of a binary one, and so
    // half the moves of a routine's place when hundreds fall due in one frame.
    class TimerHeap {
    public:
        explicit TimerHeap(int id) : id_(id) {}
        bool empty() const { return timers_.empty(); }
        const Timer& top() const { return timers_.front(); }
        void push(const Timer& timer);
        Timer pop();
        void remove(RoutineState& state);
        void takeAll(double limit, uint64_t frame, std::vector<Due>& out);

    private:
        void place(std::size_t slot, const Timer& timer);
        void siftUp(std::size_t slot);
        void siftDown(std::size_t slot);
        std::vector<Timer> timers_;
        int id_;
    };

    // As start; null when the owner refused it, else the routine's state (ended if its first step finished it).
    std::shared_ptr<RoutineState> launch(Routine routine, Component* owner);
    void enqueue(RoutineState* state, int kind, double seconds, std::function<bool()> ready);
    void resume(RoutineState& state);
    void finish(RoutineState& state);
    // Destroys the coroutine frame; its queue entries turn stale.
    static void dropFrame(RoutineState& state);
    void takeDue(int heap, double now, uint64_t frame);
    void release(RoutineState& state);
    static bool fresh(const RoutineState& state, uint64_t token) { return !state.ended && token == state.token; }
    bool fresh(const Entry& e) const { return fresh(*e.state, e.token); }

    TimerHeap timers_[2]{TimerHeap(Scaled), TimerHeap(Real)};
    std::vector<Entry> frame_, endFrame_, until_;
    std::vector<Due> due_;
    std::vector<Timer> scratch_;
    bool passing_ = false; // inside runDue: routines that end go to ended_ until the pass is over
    std::vector<std::shared_ptr<RoutineState>> ended_;
    uint64_t seq_ = 0;
    uint64_t frame_now_ = 0;
    double scaled_now_ = 0, real_now_ = 0;
    std::vector<std::shared_ptr<RoutineState>> live_;
};

} // namespace eng
