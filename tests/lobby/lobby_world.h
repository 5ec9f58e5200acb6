// The whole lobby scene in a test world, with a returning guest's profile (the first-run profile, one session
// counted, the notice accepted, so the lobby opens without the back-end two seconds after start), the stage's
// limit sound present, and helpers to open the start room, drag a finger
// and read which rooms the stage holds.
#pragma once
#include <functional>
#include <string>

#include "backend/profile_catalogue.h"
#include "economy/SONIDO.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "scenes/rooms.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

namespace lobby_world {

class LobbyWorld {
public:
    // `beforeScene` (may be empty) runs on the test world before the scene is built, to swap its services.
    explicit LobbyWorld(int tuto = 3, int level = 0,
                        const std::function<void(testing_world::TestWorld&)>& beforeScene = {}) {
        tw.sound.files().declarePresent(economy::effectPath(20));
        if (beforeScene) beforeScene(tw);
        eng::Store& s = tw.store;
        backend::CREAR_PREFPLAYER(s, tw.world.random(), {tw.platform.answers.deviceUniqueId, "English"});
        s.setInt("SESION", 1);
        s.setInt("USER_CONECTADO", 2);
        s.setBool("AVISO", true);
        scenes::buildLobbyScene(tw.world);
        s.setBool("MENU_EFECTOS", true);
        s.setInt("TUTO", tuto);
        s.setInt("LEVEL", level);
        s.setString("HOY_TIME", "2026-03-07 16:05:09");
        s.setString("TIME_DIARY", "3/8/2026 4:05:09 PM");
        s.setString("TIME_BONUS", "3/7/2026 5:05:09 PM");
        tw.frames(1);
    }

    testing_world::TestWorld tw;

    HUB& hub() { return *tw.world.findComponent<HUB>("SCRIPT"); }
    Drag& stage() { return *tw.world.findComponent<Drag>("LOBBY_MOVE"); }
    float angle() { return stage().ANGULO_MIO.y; }

    // The start room's jump, run to its end (doors open): the offline road opens it two seconds after start.
    void open() {
        tw.advance(2);
        tw.advance(2);
    }

    // The elevator's jump to `room`, run to its end.
    void jumpTo(int room) {
        const eng::RoutineHandle jump = stage().FOCUS_ATAJO(true, room);
        for (int n = 0; n < 2000 && !jump.done(); ++n) tw.frames(1);
    }

    // The room template in a slot, "" when the slot is empty.
    std::string roomIn(int slot) {
        const eng::Object* room = stage().roomAt(slot);
        if (!room) return "";
        std::string name = room->name();
        const std::string suffix = "(Clone)";
        return name.size() > suffix.size() ? name.substr(0, name.size() - suffix.size()) : name;
    }

    // Finger down at the screen centre; moves in steps of at most `step` pixels a frame, then rests one frame
    // (the stage streams at the start of the frame after a turn).
    void fingerDown() {
        x_ = tw.world.screenSize().x * 0.5f;
        tw.world.input().pushPointer(true, {x_, y()});
        tw.frames(1);
    }
    void fingerTo(float x, float step = 8) {
        while (x_ != x) {
            x_ = x > x_ ? std::min(x, x_ + step) : std::max(x, x_ - step);
            tw.world.input().movePointer({x_, y()});
            tw.frames(1);
        }
        tw.frames(1);
    }
    // Lifted `moveBy` pixels further on, as a finger leaves the screen while still moving.
    void fingerUp(float moveBy = 0) {
        x_ += moveBy;
        tw.world.input().pushPointer(false, {x_, y()});
        tw.frames(1);
    }
    float fingerX() const { return x_; }

    // Plays of the stage's limit sound.
    int limitSounds() {
        const int file = tw.world.findComponent<SONIDO>("SONIDO")->FileID_SONIDOS[20];
        int n = 0;
        for (const eng::Call& c : tw.sound.calls().named("play")) n += c.args[0] == std::to_string(file);
        return n;
    }

private:
    float y() { return tw.world.screenSize().y * 0.5f; }
    float x_ = 0;
};

} // namespace lobby_world
