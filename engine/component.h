// Component: a behaviour or a piece of display data attached to a scene object.
// Lifecycle, called by the world: awake (once, when first active), onEnable / onDisable (each time it
// becomes active-and-enabled or stops being so), start (once, before its first update), update (every frame
// while active and enabled), onDestroy (at the deferred destroy), onApplicationPause.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {

class Object;
class World;
struct Time;
class Store;

class Component : public Trackable {
public:
    Component() = default;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    World& world() const;
    const Time& time() const;
    // The world's store; every game component runs with one.
    Store& store() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; its first step runs inside this call. On an inactive object
    // nothing runs (logged) and the returned handle reads done.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    void adopt(const std::shared_ptr<RoutineState>& state);
    bool mayRunRoutines() const;
    void refreshEnabled(); // calls onEnable/onDisable when isActiveAndEnabled changed

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool on_ = false; // onEnable called and onDisable not since
    bool doomed_ = false;
    bool finalized_ = false; // onDisable/onDestroy of the deferred destroy done
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

} // namespace eng
