// SDL events into the world's input: the y flip, the screen size, Escape, F12, focus lost while held, and
// the window's life (start-up events send nothing, each pause edge once, close pauses and quits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/input_bridge.h"
#include "engine/component.h"
#include "engine/world.h"

namespace {

// Logs the calls in order instead of keeping a last state, so a pause sent twice shows up as an
// extra entry when a row's edges are compared.
struct PauseLog : eng::Component {
    std::vector<bool> edges;
    void onApplicationPause(bool paused) override { edges.push_back(paused); }
};

SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}
SDL_Event button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// Member order matters: the bridge takes the world and reads `output` through the lambda, and the
// screen size is expected right after construction, so both stand above it. The lambda holds
// `this`, so a Bridge must stay where it was built.
struct Bridge {
    eng::World world;
    eng::Vec2 output{800, 600};
    PauseLog& log = world.create("LOG").add<PauseLog>();
    desktop::InputBridge bridge{world, [this] { return output; }};
    eng::Input& input() { return world.input(); }
};

} // namespace

TEST(InputBridge, ThePointerIsTheMouseWithYFlipped) {
    Bridge b;
    EXPECT_EQ(b.input().screenSize().x, 800);
    b.bridge.handle(button(true, 100, 50));
    // Pointer and key state is read after a step: the tests hand the event over first, then step,
    // then look.
    b.world.step(0.01);
    EXPECT_TRUE(b.input().pointerDown());
    EXPECT_FLOAT_EQ(b.input().pointerPosition().x, 100);
    // Input counts y up from the bottom: 600 high less 50 down gives 550.
    EXPECT_FLOAT_EQ(b.input().pointerPosition().y, 550);
    b.bridge.handle(button(true, 10, 10, SDL_BUTTON_RIGHT)); // only the left button is the finger
    b.bridge.handle(button(false, 100, 50));
    b.world.step(0.01);
    EXPECT_TRUE(b.input().pointerUp());

    // The size comes from the renderer's output, read again on a size change (not from the event's numbers).
    b.output = {1600, 1200};
    b.bridge.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(b.input().screenSize().y, 1200);
    b.bridge.handle(button(true, 0, 0));
    b.world.step(0.01);
    // The top row maps to the full height, 1200 - 0, which shows that the flip uses the new size
    // too.
    EXPECT_FLOAT_EQ(b.input().pointerPosition().y, 1200);
}

TEST(InputBridge, KeysAreBackAndScreenshot) {
    Bridge b;
    // Escape travels through the world's input, so the caller gets no command; F12 below is the
    // reverse, a command for the caller to carry out.
    EXPECT_EQ(b.bridge.handle(key(SDLK_ESCAPE)), desktop::InputBridge::Command::None);
    b.world.step(0.01);
    EXPECT_TRUE(b.input().backPressed());
    EXPECT_EQ(b.bridge.handle(key(SDLK_ESCAPE, true)), desktop::InputBridge::Command::None);
    b.world.step(0.01);
    EXPECT_FALSE(b.input().backPressed()) << "a held key's repeats are not more back presses";
    EXPECT_EQ(b.bridge.handle(key(SDLK_F12)), desktop::InputBridge::Command::Screenshot);
}

TEST(InputBridge, FocusLostWhileHeldReleasesWhereThePointerWas) {
    Bridge b;
    b.bridge.handle(button(true, 30, 40));
    b.world.step(0.01);
    // This event carries no pointer position, so the release has to use the last known one: 600 -
    // 40 = 560.
    b.bridge.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    b.world.step(0.01);
    EXPECT_TRUE(b.input().pointerUp());
    EXPECT_FALSE(b.input().pointerHeld());
    EXPECT_FLOAT_EQ(b.input().pointerPosition().y, 560);
    // Not held: losing focus sends nothing.
    b.bridge.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    b.world.step(0.01);
    EXPECT_FALSE(b.input().pointerUp());
}

TEST(InputBridge, TheWindowsLifePausesResumesAndQuits) {
    using Command = desktop::InputBridge::Command;
    struct Row {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<bool> edges;
        bool paused;
        // The command of the row's last event; earlier ones are overwritten in the loop, so an
        // event that quits must end its row.
        Command last;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Being shown again does not lift a pause, while restored does. Close on a running game brings
    // its own pause edge; quit after a minimise adds none, since the game is already paused.
    const Row rows[] = {
        {"start-up",
         {window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_EXPOSED),
          window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_RESTORED)},
         {},
         false,
         Command::None},
        {"minimise twice, restore twice",
         {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
          window(SDL_WINDOWEVENT_RESTORED)},
         {true, false},
         false,
         Command::None},
        {"minimised, then shown",
         {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_SHOWN)},
         {true},
         true,
         Command::None},
        {"close", {window(SDL_WINDOWEVENT_CLOSE)}, {true}, true, Command::Quit},
        {"minimised, then quit", {window(SDL_WINDOWEVENT_MINIMIZED), quit}, {true}, true, Command::Quit},
    };
    for (const Row& r : rows) {
        // A fresh bridge for each row, or the pause left by one row would swallow the first edge
        // of the next.
        Bridge b;
        Command last = Command::None;
        for (const SDL_Event& e : r.events) last = b.bridge.handle(e);
        EXPECT_EQ(b.log.edges, r.edges) << r.name;
        EXPECT_EQ(b.bridge.paused(), r.paused) << r.name;
        EXPECT_EQ(last, r.last) << r.name;
    }
}
