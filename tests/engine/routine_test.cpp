// Routines on the virtual clock: eager start, every kind of wait, join, cancellation, order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

using eng::Routine;
using testing_world::TestWorld;

namespace {

struct Recorder : eng::Component {
    // Borrowed, and null until a test sets it, so it must be set before a routine calls note().
    std::vector<std::string>* log = nullptr;
    void note(const std::string& s) { log->push_back(s); }
};

// Placed as a local inside a routine, it shows when the coroutine frame is destroyed, whether the
// routine ended or was cancelled. The flag has to live outside that frame.
struct Guard {
    bool* released;
    ~Guard() { *released = true; }
};

// The wait and the label are taken by value, so they are kept in the coroutine frame across the
// suspension. The recorder is only referenced and must outlive the routine.
Routine waitThenNote(Recorder& r, eng::WaitSeconds w, std::string label) {
    co_await w;
    r.note(label);
}

struct Fixture : ::testing::Test {
    TestWorld tw;
    std::vector<std::string> log;
    // The order of these members matters: obj is created in tw, and rec is added to obj.
    eng::Object& obj = tw.world.create("A");
    Recorder& rec = obj.add<Recorder>();
    void SetUp() override { rec.log = &log; }
    uint64_t frame() const { return tw.world.time().frameCount; }
};

} // namespace

TEST_F(Fixture, FirstStepRunsInsideStart) {
    // The recorder is passed as a parameter instead of captured: a coroutine lambda reads its
    // captures through the closure object, which would then have to outlive the routine.
    auto body = [](Recorder& r) -> Routine {
        r.note("first");
        co_await eng::nextFrame();
        r.note("second");
    };
    rec.startRoutine(body(rec));
    // No frame has been stepped yet, so the first note was written inside startRoutine().
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Fixture, WaitsResumeAtTheFirstFrameTheirTimeHasPassedAndNeverInTheFrameTheyBegan) {
    struct Case {
        double wait, dt;
        int framesToResume;
    };
    // A wait of 0.25 at 0.1 per frame is not over at 0.2 and resumes at 0.3, the third frame. The
    // row with 1.0 is the delicate one: ten doubles of 0.1 add up to slightly less than 1.0, so a
    // clock that sums its steps needs some slack to resume in frame ten.
    const Case cases[] = {
        {0.001, 1.0 / 60, 1}, // sub-frame: next frame
        {0.0, 1.0 / 60, 1},   // zero: still next frame
        {0.1, 0.1, 1},        // exactly one frame
        {0.1, 0.05, 2},       {1.0, 0.1, 10}, {0.25, 0.1, 3},
    };
    for (const auto& c : cases) {
        TestWorld w;
        auto& r = w.world.create("R").add<Recorder>();
        std::vector<std::string> l;
        r.log = &l;
        r.startRoutine(waitThenNote(r, eng::wait(c.wait), "done"));
        int n = 0;
        // The limit keeps a routine that never resumes from hanging the test; n then reaches 100
        // and the comparison fails.
        while (l.empty() && n < 100) {
            w.world.step(c.dt);
            ++n;
        }
        EXPECT_EQ(n, c.framesToResume) << "wait " << c.wait << " at dt " << c.dt;
    }
}

TEST_F(Fixture, TimeScaleZeroStopsScaledWaitsButNotRealOnes) {
    auto real = [](Recorder& r) -> Routine {
        co_await eng::waitReal(0.5);
        r.note("real");
    };
    rec.startRoutine(waitThenNote(rec, eng::wait(0.5), "scaled"));
    rec.startRoutine(real(rec));
    tw.world.setTimeScale(0);
    // Two real seconds pass while scaled time stands still, so only the real wait of 0.5 runs out.
    tw.advance(2.0, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    tw.world.setTimeScale(1);
    // Nothing was counted off the scaled wait while the scale was 0, so it still needs its full
    // 0.5 seconds.
    tw.advance(0.5, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Fixture, EndOfFrameRunsAfterUpdatesAndRoutinesOfTheSameFrame) {
    struct Updater : eng::Component {
        std::vector<std::string>* log;
        void update() override { log->push_back("update"); }
    };
    auto eof = [](Recorder& r) -> Routine {
        co_await eng::endOfFrame();
        r.note("end of frame");
        co_await eng::nextFrame();
        r.note("next");
    };
    rec.startRoutine(eof(rec));
    obj.add<Updater>().log = &log;
    tw.frames(2);
    // The wait for the next frame begins at the end of frame one and resumes in frame two after
    // update(), so routines are resumed after the updates.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "end of frame", "update", "next"}));
}

TEST_F(Fixture, RoutinesDueInOneFrameResumeInTheOrderTheyBeganWaiting) {
    rec.startRoutine(waitThenNote(rec, eng::wait(0.3), "a"));
    rec.startRoutine(waitThenNote(rec, eng::wait(0.1), "b"));
    rec.startRoutine(waitThenNote(rec, eng::wait(0.2), "c"));
    tw.frames(1, 0.5); // all three due at once
    // By due time the order would be b, c, a. Within one frame the order in which the waits began
    // decides instead.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// Timers taken out of the middle of the heap by cancelling leave every other one due at its own time.
TEST_F(Fixture, CancelledTimersLeaveTheOthersDueInOrder) {
    std::vector<eng::Object*> cancelled;
    std::vector<std::pair<double, std::string>> kept;
    for (int i = 0; i < 40; ++i) {
        eng::Object& o = tw.world.create("T" + std::to_string(i));
        auto& r = o.add<Recorder>();
        r.log = &log;
        // Since 17 and 40 share no factor, i * 17 % 40 takes each value from 0 to 39 once. For
        // example, i = 1 gives 18 * 0.05 = 0.9 seconds.
        const double due = 0.05 * ((i * 17) % 40 + 1); // every due time once, out of order
        r.startRoutine(waitThenNote(r, eng::wait(due), std::to_string(i)));
        // Takes out 14 of the 40 timers, spread over all due times, and keeps 26.
        if (i % 3 == 0)
            cancelled.push_back(&o);
        else
            kept.emplace_back(due, std::to_string(i));
    }
    for (eng::Object* o : cancelled) o->setActive(false);
    // Cancelled routines must leave the count at once, without waiting for a frame.
    EXPECT_EQ(tw.world.scheduler().liveCount(), kept.size());
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected;
    for (const auto& k : kept) expected.push_back(k.second);
    // The step of 0.01 is finer than the 0.05 between due times, so no two timers fall into one
    // frame; if they did, starting order would decide. The longest wait is 2.0 seconds, well
    // inside the 2.5.
    tw.advance(2.5, 0.01);
    EXPECT_EQ(log, expected);
}

namespace {

// A routine that waits its own time again and again; on its third resume it deactivates a victim's object.
struct Repeater : eng::Component {
    // victim is an index into objects, and -1 means that this routine cancels nobody.
    int id = 0, victim = -1, resumes = 0;
    double period = 0;
    std::vector<int>* order = nullptr;
    std::vector<eng::Object*>* objects = nullptr;
};

// Has no end of its own; it stops only when its owner's object is deactivated or destroyed.
Routine repeat(Repeater& r) {
    for (;;) {
        co_await eng::wait(r.period);
        r.order->push_back(r.id);
        // The equality test makes this happen once, on the third resume, and not on later ones.
        if (++r.resumes == 3 && r.victim >= 0) (*r.objects)[size_t(r.victim)]->setActive(false);
    }
}

} // namespace

// Hundreds of timers due in one frame, some cancelled by routines that resume before them in the same pass:
// the frames resume exactly what a plain list of waits, sorted by when each began, says.
TEST_F(Fixture, ManyTimersDueTogetherResumeAsAPlainListSays) {
    constexpr int N = 300;
    constexpr double DT = 1.0 / 60;
    // One entry of the reference model: when the wait is due, its place in the order of beginnings
    // and the frame it began in.
    struct Wait {
        double due = 0;
        uint64_t seq = 0, frame = 0;
        bool alive = true;
        int resumes = 0;
    };
    std::vector<Wait> model(N);
    std::vector<eng::Object*> objects;
    std::vector<int> order;
    uint64_t seq = 0;
    std::vector<Repeater*> repeaters;
    for (int i = 0; i < N; ++i) {
        eng::Object& o = tw.world.create("R" + std::to_string(i));
        objects.push_back(&o);
        Repeater& r = o.add<Repeater>();
        r.id = i;
        // The remainder equals i % 4, so i = 2 waits three frames. Mixed periods make waits that
        // began in different frames fall due together.
        r.period = ((i * 37) % 4 + 1) * DT; // one to four frames
        // Cancellers are multiples of 5, while a victim's index is always 3 more than a multiple
        // of 5. So no routine cancels itself or another canceller; for example, 5 cancels 38.
        r.victim = i % 5 == 0 ? (i * 7 + 3) % N : -1;
        r.order = &order;
        r.objects = &objects;
        repeaters.push_back(&r);
    }
    // A separate loop, so that all objects exist before any routine runs and seq follows the index
    // order.
    for (int i = 0; i < N; ++i) {
        repeaters[size_t(i)]->startRoutine(repeat(*repeaters[size_t(i)]));
        model[size_t(i)] = {repeaters[size_t(i)]->period, ++seq, 0};
    }
    std::vector<int> expected;
    double now = 0;
    for (uint64_t frame = 1; frame <= 40; ++frame) {
        now += DT;
        std::vector<int> due;
        for (int i = 0; i < N; ++i) {
            const Wait& w = model[size_t(i)];
            // The small margin absorbs rounding in the repeated additions of DT. The frame
            // comparison keeps a wait from ending in the frame it began.
            if (w.alive && w.due <= now + 1e-7 && w.frame < frame) due.push_back(i);
        }
        // Sorted by when each wait began, not by when it was due.
        std::sort(due.begin(), due.end(), [&](int a, int b) { return model[size_t(a)].seq < model[size_t(b)].seq; });
        for (int i : due) {
            Wait& w = model[size_t(i)];
            // Checked again here because a routine earlier in this same pass may have cancelled
            // this one after the list was made.
            if (!w.alive) continue;
            expected.push_back(i);
            const int victim = repeaters[size_t(i)]->victim;
            if (++w.resumes == 3 && victim >= 0) model[size_t(victim)].alive = false;
            // The next wait counts from now and gets a new seq, which puts it behind the waits
            // that had already begun. alive and resumes are carried over.
            w = {now + repeaters[size_t(i)]->period, ++seq, frame, w.alive, w.resumes};
        }
        tw.frames(1, DT);
        // Compares the whole history after each frame, so the first frame that differs is the one
        // reported.
        ASSERT_EQ(order, expected) << "frame " << frame;
    }
    EXPECT_LT(tw.world.scheduler().liveCount(), size_t(N)); // some were cancelled
}

TEST_F(Fixture, AwaitingARoutineResumesWhenItEndsOrAtOnceIfEnded) {
    auto child = [](Recorder& r) -> Routine {
        co_await eng::wait(0.2);
        r.note("child");
    };
    auto parent = [&](Recorder& r) -> Routine {
        // startRoutine() runs the child up to its first wait before it returns, so the handle
        // refers to a routine already under way.
        eng::RoutineHandle h = r.startRoutine(child(r));
        co_await h;
        r.note("parent after child");
        co_await h; // already ended: no wait
        r.note("again");
        co_await child(r); // a nested routine value
        r.note("nested");
    };
    rec.startRoutine(parent(rec));
    // The two child runs take 0.2 seconds each, one after the other, so the chain ends well within
    // this second.
    tw.advance(1.0, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "parent after child", "again", "child", "nested"}));
}

TEST_F(Fixture, DeactivatingOrDestroyingTheOwnerCancelsAndReleases) {
    for (bool destroyIt : {false, true}) {
        TestWorld w;
        eng::Object& parent = w.world.create("P");
        eng::Object& o = w.world.create("O", &parent);
        auto& r = o.add<Recorder>();
        std::vector<std::string> l;
        r.log = &l;
        bool released = false;
        auto body = [](Recorder& r, bool* rel) -> Routine {
            Guard g{rel};
            co_await eng::wait(1.0);
            r.note("late");
        };
        eng::RoutineHandle h = r.startRoutine(body(r, &released));
        w.frames(1);
        // The act is applied to the parent, so the cancellation has to reach routines on objects
        // further down the tree.
        if (destroyIt)
            w.world.destroy(&parent);
        else
            parent.setActive(false);
        // Checked before another frame: the coroutine frame is released at once, even though the
        // destroyed object itself is freed later.
        EXPECT_TRUE(released);
        EXPECT_TRUE(h.done());
        // Becoming active again must not bring the cancelled routine back.
        if (!destroyIt) parent.setActive(true);
        w.advance(2.0, 0.1);
        EXPECT_TRUE(l.empty());
    }
}

TEST_F(Fixture, ARoutineThatDeactivatesItsOwnObjectEndsAfterThatStep) {
    bool released = false;
    auto body = [](Recorder& r, bool* rel) -> Routine {
        Guard g{rel};
        // The routine is still executing here, so its frame cannot be released yet; the step runs
        // on to the next co_await and ends there.
        r.object().setActive(false);
        r.note("rest of the step runs");
        co_await eng::nextFrame();
        r.note("never");
    };
    rec.startRoutine(body(rec, &released));
    // The whole step ran inside startRoutine(), so the release has happened by the time that call
    // returns.
    EXPECT_TRUE(released);
    tw.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"rest of the step runs"}));
}

TEST_F(Fixture, DisablingAComponentKeepsItsRoutinesRunning) {
    rec.startRoutine(waitThenNote(rec, eng::wait(0.1), "ran"));
    // Unlike deactivating the object, switching off the component leaves its waits in place.
    rec.setEnabled(false);
    tw.frames(2, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
}

TEST_F(Fixture, UntilIsCheckedOnceAFrameAndStopRoutineEndsIt) {
    bool flag = false;
    auto body = [&](Recorder& r) -> Routine {
        // The predicate refers to flag itself, so the change made between frames is seen at the
        // next check.
        co_await eng::until([&] { return flag; });
        r.note("flag");
    };
    rec.startRoutine(body(rec));
    auto h = rec.startRoutine(waitThenNote(rec, eng::wait(0.5), "stopped"));
    tw.frames(3);
    flag = true;
    rec.stopRoutine(h);
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"flag"}));
    // Runs past the 0.5 seconds of the stopped routine, which must not write its note, and the
    // finished one must not write twice.
    tw.advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"flag"}));
}

TEST_F(Fixture, StartingOnAnInactiveObjectRunsNothing) {
    obj.setActive(false);
    auto h = rec.startRoutine(waitThenNote(rec, eng::wait(0), "x"));
    // The handle counts as ended from the start, so code that waits on it would not hang.
    EXPECT_TRUE(h.done());
    // The refused start is not kept for later: nothing runs once the object is active.
    obj.setActive(true);
    tw.frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Fixture, ARoutineWaitsForAWebReplyAndResumesInTheFrameItCompletes) {
    // Held delivery keeps the reply back until release(), so the routine has to stay suspended for
    // the frames in between.
    tw.web.reply("http://127.0.0.1/a", eng::WebResult::fromHttp(200, "TRUE"), eng::FakeWeb::Delivery::Held);
    std::string body;
    auto call = [&](Recorder& r) -> Routine {
        auto req = r.world().services().web->getText("http://127.0.0.1/a");
        // The request is a local of the coroutine, so it is still there to read after the wait.
        co_await eng::waitFor(req);
        body = req->result().body;
        r.note("replied");
    };
    rec.startRoutine(call(rec));
    tw.frames(3);
    EXPECT_TRUE(log.empty());
    tw.web.release("http://127.0.0.1/a");
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"replied"}));
    EXPECT_EQ(body, "TRUE");
}

TEST_F(Fixture, ACancelledRoutineStartsNoChildAndNeverPassesItsAwait) {
    enum class Leave { Deactivate, Destroy, DeactivateAndReactivate };
    for (Leave leave : {Leave::Deactivate, Leave::Destroy, Leave::DeactivateAndReactivate}) {
        TestWorld w;
        auto& r = w.world.create("O").add<Recorder>();
        std::vector<std::string> l;
        r.log = &l;
        bool released = false;
        auto child = [](Recorder& r) -> Routine {
            r.note("child");
            co_await eng::nextFrame();
            r.note("child later");
        };
        auto body = [&](Recorder& r, bool* rel) -> Routine {
            Guard g{rel};
            // Suspends once, so that the cancellation below happens in a step resumed by the world
            // and not inside startRoutine().
            co_await eng::nextFrame();
            if (leave == Leave::Destroy)
                r.world().destroy(&r.object());
            else
                r.object().setActive(false);
            // The routine was already cancelled by the deactivation, so switching the object back
            // on within the same step must not save it.
            if (leave == Leave::DeactivateAndReactivate) r.object().setActive(true);
            // The child is written to note something in its first step, so an empty log proves
            // that it was not even started.
            co_await child(r);
            r.note("past the await");
        };
        eng::log::Capture capture;
        r.startRoutine(body(r, &released));
        w.frames(3);
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(l.empty()) << int(leave) << ": " << l.front();
        EXPECT_TRUE(released) << int(leave);
        EXPECT_EQ(w.world.scheduler().liveCount(), 0u) << int(leave);
    }
}

TEST_F(Fixture, EndOfFrameResumesInTheFrameItBeganAndAJoinWhenItsRoutineEnds) {
    // Begun from update(), inside the frame: resumes before that frame ends.
    struct Starter : eng::Component {
        std::vector<uint64_t> frames;
        bool once = false;
        eng::Routine eof() {
            frames.push_back(time().frameCount);
            co_await eng::endOfFrame();
            frames.push_back(time().frameCount);
        }
        void update() override {
            // Without the flag every update would start another routine and add more frame
            // numbers.
            if (!once) startRoutine(eof());
            once = true;
        }
    };
    auto& starter = obj.add<Starter>();
    tw.frames(2);
    // Both numbers are 1: the wait began in the update of frame one and ended before that frame
    // was over.
    EXPECT_EQ(starter.frames, (std::vector<uint64_t>{1, 1}));

    // A join resumes inside the step that ends its routine; one cancelled lets it go on the next frame.
    for (bool cancelIt : {false, true}) {
        std::vector<uint64_t> at;
        auto child = []() -> Routine { co_await eng::wait(0.05); };
        auto parent = [&](Recorder& r, eng::RoutineHandle h) -> Routine {
            co_await h;
            at.push_back(r.time().frameCount);
        };
        auto h = rec.startRoutine(child());
        rec.startRoutine(parent(rec, h));
        const uint64_t begun = frame();
        if (cancelIt) {
            rec.stopRoutine(h);
            // Stopping the child does not resume the waiting routine inside the call itself.
            EXPECT_TRUE(at.empty());
            tw.frames(1, 0.01);
            EXPECT_EQ(at, (std::vector<uint64_t>{begun + 1}));
        } else {
            tw.frames(10, 0.01);
            // A wait of 0.05 at 0.01 per frame ends in the fifth frame, and the join must resume
            // in that same frame, not the sixth.
            EXPECT_EQ(at, (std::vector<uint64_t>{begun + 5}));
        }
    }
}

TEST_F(Fixture, ANonFiniteWaitScaleOrFrameTimeIsRefusedAndTimeGoesOn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf}) {
        for (bool real : {false, true}) {
            TestWorld w;
            auto& r = w.world.create("R").add<Recorder>();
            std::vector<std::string> l;
            r.log = &l;
            auto body = [](Recorder& r, bool real, double s) -> Routine {
                if (real)
                    co_await eng::waitReal(s);
                else
                    co_await eng::wait(s);
                r.note("bad wait over");
            };
            eng::log::Capture capture;
            r.startRoutine(body(r, real, bad));
            // NaN compares false with everything, so a due time of NaN in an ordered queue could
            // block the timers behind it; this second wait would reveal that.
            r.startRoutine(body(r, real, 0.25)); // must not be held back by the bad one
            EXPECT_TRUE(capture.contains("is not finite")) << bad;
            w.frames(1, 0.1);
            // The refused wait ends at the next frame, like a wait of zero.
            EXPECT_EQ(l.size(), 1u) << bad << (real ? " real" : " scaled");
            w.frames(2, 0.1);
            // The 0.25 wait is over at 0.3, the third frame in all.
            EXPECT_EQ(l.size(), 2u) << bad << (real ? " real" : " scaled");
        }
        eng::log::Capture capture;
        tw.world.setTimeScale(0.5f);
        tw.world.setTimeScale(static_cast<float>(bad));
        // The refused value leaves the earlier scale of 0.5 in force.
        EXPECT_EQ(tw.world.time().timeScale, 0.5f) << bad;
        tw.world.step(0.1);
        tw.world.step(bad);
        EXPECT_TRUE(capture.contains("is not finite")) << bad;
        // The values still describe the last good step: 0.1 unscaled, and 0.1 * 0.5 = 0.05 scaled.
        EXPECT_DOUBLE_EQ(tw.world.time().unscaledDeltaTime, 0.1) << bad;
        EXPECT_DOUBLE_EQ(tw.world.time().deltaTime, 0.05) << bad;
        EXPECT_TRUE(std::isfinite(tw.world.time().time)) << bad;
    }
}
