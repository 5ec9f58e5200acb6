// The world: the scene tree, templates, the frame loop and clock, routines, input and the services the game
// reaches through the engine (store, web, sound, platform, settings, random source).
//
// One frame, `step(dt)`: advance the clocks; snapshot input; pump the web client; start() every component not started yet; update()
// every active-and-enabled component in creation order; resume the routines whose waits are over (in the
// order they began waiting); resume the end-of-frame waits; perform the deferred destroys; switch scenes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace eng {

class Store;
class WebClient;
class SoundPool;
class MusicSource;
class Platform;
struct Settings;
class SocialSdk;
class PushService;
class AdService;
class FrameCapture;

// A scene load started with World::loadSceneAsync. Building is quick, so the load waits at 0.9 from the
// frame after it started until `allowSceneActivation`; then, at the end of a frame, every object of the
// current scene is destroyed (its routines cancelled), the new scene is built and the load reads done.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool allowSceneActivation = false;
    bool isDone = false;
};

struct Time {
    double deltaTime = 0;         // scaled duration of this frame
    double unscaledDeltaTime = 0; // real duration of this frame
    double time = 0;              // scaled time since start
    double unscaledTime = 0;      // real time since start
    double realtimeSinceStartup = 0;
    uint64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;
};

// Services the world hands to the game; each may be missing (nullptr) in a test that does not need it.
struct Services {
    Store* store = nullptr;
    WebClient* web = nullptr;
    SoundPool* sound = nullptr;
    Platform* platform = nullptr;
    const Settings* settings = nullptr;
    SocialSdk* social = nullptr;
    PushService* push = nullptr;
    AdService* ads = nullptr;
    // Pictures of the drawn frame; missing when nothing draws (headless).
    FrameCapture* capture = nullptr;
    // Makes a looping music source (the sound manager keeps its own).
    std::function<std::unique_ptr<MusicSource>()> newMusicSource;
    // The device clock: the only wall-clock reading the game makes (the start value of the game clock).
    std::function<CivilTime()> deviceClock = localTimeNow;
    // Seconds the device clock is ahead of UTC: deviceClock() minus this is the time in UTC.
    std::function<int()> utcOffset = localUtcOffsetNow;
    std::string dataFolder;
};

class World {
public:
    using Builder = std::function<void(Object& root)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object named `name` under `parent` (nullptr: at the root). Under an object destroyed
    // earlier in the frame it is destroyed with it.
    Object& create(std::string name, Object* parent = nullptr);
    // Marks the object and everything below it destroyed: from now on it is not found and its handles read
    // empty; its routines are cancelled; onDisable/onDestroy run and memory is freed at the end of the frame.
    void destroy(Object* object);
    void destroy(Component* component);

    // The first active object (in creation order) with that name, or the path "A/B" (A anywhere, B below
    // it). nullptr if none. findAny also finds inactive objects.
    Object* find(std::string_view nameOrPath) const;
    Object* findAny(std::string_view nameOrPath) const;
    template <class T>
    T* findComponent(std::string_view nameOrPath) const {
        Object* o = find(nameOrPath);
        return o ? o->get<T>() : nullptr;
    }
    // As findComponent, but a miss is logged once per (object, type) as `no component TYPE on "OBJECT"`:
    // for calls into services that may not be in the scene.
    template <class T>
    T* lookup(std::string_view nameOrPath, std::string_view typeName) const {
        T* c = findComponent<T>(nameOrPath);
        if (!c) logMissing(nameOrPath, typeName);
        return c;
    }
    std::vector<Object*> findAllByTag(std::string_view tag) const;

    // Templates: the code equivalent of editor prefabs. A clone is named "<template>(Clone)".
    void registerTemplate(std::string name, Builder build);
    // A change made to every later clone of the template (a template edited while the game runs).
    void modifyTemplate(std::string_view name, Builder change);
    bool hasTemplate(std::string_view name) const;
    // Builds a clone under `parent`; awake/onEnable of its components run after the whole tree is built.
    // nullptr (logged) for an unknown template.
    Object* instantiate(std::string_view templateName, Object* parent = nullptr);
    // Runs `build` with awake/onEnable deferred until it returns, as for a clone (scene building).
    void build(const std::function<void()>& build);

    // Scenes: builders registered by name, loaded in place of everything in the world.
    void registerScene(std::string name, std::function<void(World&)> build);
    // Starts loading a registered scene; nullptr (logged) for an unknown name. A later load replaces one
    // that has not activated yet.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    // The scene last built by a load; empty before the first.
    const std::string& activeScene() const { return activeScene_; }

    // One frame of `dt` seconds (negative: 0). A non-finite dt is an error: logged, the last frame time is used.
    void step(double dt);
    const Time& time() const { return time_; }
    // Negative: 0. A non-finite scale is an error: logged, the scale keeps its value.
    void setTimeScale(float scale);
    void setTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    // Sends onApplicationPause to every active component; on pause the store then checkpoints.
    void setPaused(bool paused);

    Input& input() { return input_; }
    Vec2 screenSize() const { return input_.screenSize(); }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

private:
    friend class Object;
    friend class Component;
    struct Template {
        Builder build;
        std::vector<Builder> changes;
    };
    Object* findImpl(std::string_view path, bool includeInactive) const;
    void logMissing(std::string_view object, std::string_view type) const;
    void doom(Object* o);
    void doom(Component* c);
    // Destroys `o`, which was just put under a destroyed object: it stays there and goes with it.
    void destroyUnder(Object* o);
    void performDestroys();
    static void finalize(Component* c);
    static void finalizeTree(Object* o);
    void registerComponent(Component* c);
    // Runs awake() and then onEnable() when the component is active and enabled.
    void awaken(Component* c);
    void flushAwake();
    void advanceSceneLoad();
    void pumpServices();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::size_t unstarted_ = 0; // of components_: the start pass is skipped while none is waiting
    // Component::isActiveAndEnabled without the call: asked of every component twice a frame.
    static bool runs(const Component* c) { return !c->doomed_ && c->enabled_ && c->object_->activeInHierarchy(); }
    std::vector<Object*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::vector<Component*> pendingAwake_;
    int building_ = 0;
    std::unordered_map<std::string, Template> templates_;
    std::unordered_map<std::string, std::function<void(World&)>> scenes_;
    std::shared_ptr<SceneLoad> sceneLoad_;
    std::string activeScene_;
    mutable std::unordered_set<std::string> missingLogged_;
    Time time_;
    Input input_;
    Random random_;
    Scheduler scheduler_;
    Services services_;
};

} // namespace eng
