// The world: object creation and look-up, templates, deferred destroys and the frame step; see world.h.
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "engine/ads.h"
#include "engine/log.h"
#include "engine/push.h"
#include "engine/social.h"
#include "engine/store.h"
#include "engine/web.h"

namespace eng {

// Keeps a scene's objects and components and drives them frame by frame. The list objects_ owns
// the objects, while components_ holds plain pointers that the start, update and pause passes walk
// in creation order. Components made inside build() wait in pendingAwake_ until the outermost
// build ends, and destroyed things are marked doomed at once but freed later by performDestroys().
// A call of step() moves the clocks first, then lets services, components and routines run, and
// leaves destroys and the scene switch to the end, when the passes over the lists are over.
CivilTime localTimeNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0, so January 2024 arrives as 124 and 0
    // and leaves as 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Seconds east of UTC at this moment, daylight saving included: two hours ahead gives 7200, five
// hours behind gives -18000.
int localUtcOffsetNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}

World::World() = default;

World::~World() {
    // Routine frames may hold guards that touch components: end them while everything still exists.
    for (Component* c : components_) c->stopAllRoutines();
    // Destroying the roots is enough, as doom() descends to the children; the deferred pass is run
    // by hand because no later frame will do it.
    for (auto& o : objects_)
        if (!o->parent_ && !o->doomed_) destroy(o.get());
    performDestroys();
}

Object& World::create(std::string name, Object* parent) {
    objects_.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name))));
    Object& o = *objects_.back();
    if (parent) o.setParent(parent);
    return o;
}

// Counts the component as unstarted until step() starts it or performDestroys() drops it. Outside
// a build it awakes at once, so its awake() cannot count on anything its creator adds afterwards;
// on an inactive object it is not awoken here.
void World::registerComponent(Component* c) {
    components_.push_back(c);
    ++unstarted_;
    if (building_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->object_->activeInHierarchy()) awaken(c);
}

void World::awaken(Component* c) {
    c->awoken_ = true;
    c->awake();
    c->refreshEnabled();
}

void World::flushAwake() {
    // The list is moved out first because awake() may itself call build(), whose own flush works
    // on pendingAwake_ while this loop is still running.
    while (!pendingAwake_.empty()) {
        auto list = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (Component* c : list)
            if (!c->doomed_ && !c->awoken_ && c->object_->activeInHierarchy()) awaken(c);
    }
}

void World::build(const std::function<void()>& build) {
    ++building_;
    build();
    // Builds nest: an instantiate() inside a scene builder takes the count from 1 to 2 and back to
    // 1, so nothing awakes until the scene builder returns and it reaches 0.
    if (--building_ == 0) flushAwake();
}

void World::registerTemplate(std::string name, Builder build) {
    // Registering a name again replaces the builder and also drops the changes collected for it.
    templates_[std::move(name)] = Template{std::move(build), {}};
}

void World::modifyTemplate(std::string_view name, Builder change) {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        log::warn("no template \"" + std::string(name) + "\" to modify");
        return;
    }
    it->second.changes.push_back(std::move(change));
}

bool World::hasTemplate(std::string_view name) const { return templates_.count(std::string(name)) > 0; }

Object* World::instantiate(std::string_view templateName, Object* parent) {
    auto it = templates_.find(std::string(templateName));
    if (it == templates_.end()) {
        log::error("no template \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    Object* root = nullptr;
    // References into an unordered_map survive insertions, so the builder may register templates
    // under new names while this one is in use.
    const Template& t = it->second;
    build([&] {
        root = &create(std::string(templateName) + "(Clone)", parent);
        t.build(*root);
        for (const auto& change : t.changes) change(*root);
    });
    return root;
}

// Splits at the first slash: "A/B/C" looks for an object "A" and asks it for the child "B/C". An
// "A" without that child, or whose match is inactive when that matters, does not end the search;
// the next "A" in creation order is tried.
Object* World::findImpl(std::string_view path, bool includeInactive) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (o->doomed_ || o->name_ != head) continue;
        Object* found = rest.empty() ? o.get() : o->child(rest);
        if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
    return nullptr;
}

void World::logMissing(std::string_view object, std::string_view type) const {
    std::string text = "no component " + std::string(type) + " on \"" + std::string(object) + "\"";
    if (missingLogged_.insert(text).second) log::info(text);
}

Object* World::find(std::string_view nameOrPath) const { return findImpl(nameOrPath, false); }
Object* World::findAny(std::string_view nameOrPath) const { return findImpl(nameOrPath, true); }

std::vector<Object*> World::findAllByTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->doomed_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void World::doom(Component* c) {
    if (c->doomed_) return;
    // The routines end before the mark is set, so their guards still see a component that is not
    // doomed. The flag on_ is left alone, because finalize() reads it to decide whether
    // onDisable() is due.
    c->stopAllRoutines();
    c->doomed_ = true;
    c->retire();
}

// By index: a released routine guard may add to the lists.
void World::doom(Object* o) {
    // Marked before the routines below are cancelled, so a guard that calls destroy() on this
    // object returns at once.
    o->doomed_ = true;
    o->retire();
    for (std::size_t i = 0; i < o->components_.size(); ++i) doom(o->components_[i].get());
    for (std::size_t i = 0; i < o->children_.size(); ++i) doom(o->children_[i]);
}

void World::destroyUnder(Object* o) {
    doom(o);
    doomedObjects_.push_back(o);
}

void World::destroy(Object* object) {
    if (!object || object->doomed_) return;
    // Its components see onDisable at the deferred destroy, so remember who was on.
    doom(object);
    object->detachFromParent();
    doomedObjects_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->doomed_) return;
    doom(component);
    doomedComponents_.push_back(component);
}

// Runs once per component, however often its object is reached.
void World::finalize(Component* c) {
    if (c->finalized_) return;
    c->finalized_ = true;
    if (c->on_) {
        c->on_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
}

void World::finalizeTree(Object* o) {
    o->finalized_ = true;
    // By index: onDisable/onDestroy may add components and children, which go with this object.
    for (std::size_t i = 0; i < o->components_.size(); ++i) finalize(o->components_[i].get());
    for (std::size_t i = 0; i < o->children_.size(); ++i) finalizeTree(o->children_[i]);
}

// What onDisable/onDestroy destroy is queued for the next pass; an object is freed only once its own
// components have seen their last calls.
void World::performDestroys() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Moved out because onDisable() and onDestroy() may destroy more; those land in the
        // emptied members and are handled by another turn of the loop.
        auto objects = std::move(doomedObjects_);
        auto comps = std::move(doomedComponents_);
        doomedObjects_.clear();
        doomedComponents_.clear();
        for (Object* o : objects) finalizeTree(o);
        for (Component* c : comps) finalize(c);
        // Must come before any memory is freed, since the test reads through the pointers. A
        // component that goes without having started also gives back its place in unstarted_, or
        // the start pass would keep scanning for it.
        std::erase_if(components_, [this](Component* c) {
            if (c->doomed_ && !c->started_) --unstarted_;
            return c->doomed_;
        });
        std::erase_if(pendingAwake_, [](Component* c) { return c->doomed_; });
        // Frees components destroyed on their own; those of a doomed object are freed together
        // with it.
        for (Component* c : comps)
            if (!c->object_->doomed_)
                std::erase_if(c->object_->components_, [c](const auto& p) { return p.get() == c; });
        // A child put under a freed object after its pass is a root until its own pass.
        for (const auto& o : objects_)
            if (o->finalized_)
                for (Object* ch : o->children_)
                    if (!ch->finalized_) {
                        ch->parent_ = nullptr;
                        ch->refreshChain();
                    }
        // Tests finalized_, not doomed_: an object destroyed by a callback of this pass is already
        // doomed but has not had its own last calls yet.
        std::erase_if(objects_, [](const auto& o) { return o->finalized_; });
    }
}

void World::setPaused(bool paused) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->isActiveAndEnabled()) c->onApplicationPause(paused);
    }
    // After the components, which may save on pause.
    if (paused && services_.store) services_.store->checkpoint();
}

void World::setTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        log::error("time scale " + std::to_string(scale) + " is not finite: kept at " +
                   std::to_string(time_.timeScale));
        return;
    }
    time_.timeScale = scale < 0 ? 0 : scale;
}

void World::step(double dt) {
    if (!std::isfinite(dt)) {
        log::error("frame time " + std::to_string(dt) + " is not finite: the last one is used");
        // The stored value is finite, since it was checked on its own frame; on the first frame it
        // is 0.
        dt = time_.unscaledDeltaTime;
    }
    if (dt < 0) dt = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    // With dt 0.02 and scale 0.5, scaled time gains 0.01 and real time 0.02; at scale 0 only real
    // time moves.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup = time_.unscaledTime;
    scheduler_.setNow(time_.frameCount, time_.time, time_.unscaledTime);
    input_.beginFrame();
    // Replies and SDK callbacks arrive here, so routines waiting on them resume in this frame's routine pass.
    pumpServices();

    // Taken after the services, so components made by their callbacks take part. Those added
    // during the two passes lie beyond count and wait for the next frame, which keeps a start()
    // that creates components from extending the loop.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size() && unstarted_ > 0; ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->awoken_ && runs(c)) {
            c->started_ = true;
            --unstarted_;
            c->start();
        }
    }
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        // `on_` follows the enabled switch and the object's activity, so the pass never reaches into the objects.
        if (c->started_ && c->on_ && !c->doomed_) c->update();
    }
    scheduler_.runDue();
    scheduler_.runEndOfFrame();
    performDestroys();
    advanceSceneLoad();
}

void World::pumpServices() {
    if (services_.web) services_.web->pump();
    if (services_.social) services_.social->pump();
    if (services_.push) services_.push->pump();
    if (services_.ads) services_.ads->pump();
}

void World::registerScene(std::string name, std::function<void(World&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    // Checked here because advanceSceneLoad() looks the name up with at(), which throws for an
    // unknown one.
    if (!scenes_.count(std::string(name))) {
        log::error("no scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    sceneLoad_ = std::make_shared<SceneLoad>();
    sceneLoad_->scene = std::string(name);
    return sceneLoad_;
}

void World::advanceSceneLoad() {
    if (!sceneLoad_) return;
    std::shared_ptr<SceneLoad> load = sceneLoad_;
    // The first call just raises progress to 0.9, so even a load allowed at once activates at the
    // end of the following frame.
    if (load->progress < 0.9f) {
        load->progress = 0.9f;
        return;
    }
    if (!load->allowSceneActivation) return;
    // Cleared before the callbacks and the builder run, so a load they request is kept for later
    // frames; the local pointer keeps this one alive.
    sceneLoad_.reset();
    for (auto& o : objects_)
        if (!o->parent_ && !o->doomed_) destroy(o.get());
    performDestroys();
    activeScene_ = load->scene;
    const auto build = scenes_.at(load->scene); // a copy: the builder may register scenes
    // The new components awake inside this call, while isDone still reads false but activeScene_
    // already names the new scene.
    this->build([&] { build(*this); });
    load->progress = 1;
    load->isDone = true;
}

} // namespace eng
