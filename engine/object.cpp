// Scene object: activation through the tree, re-parenting, child paths and world transforms.
#include "engine/object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"

namespace eng {

// Keeps the cached chainActive_ flags and the components in step with the tree. setActive and
// setParent note the effective state, let refreshChain recompute the flags downwards, and call
// propagateActive only if the state differs at the end. World transforms are not cached: each call
// walks up through the parents.
Object::~Object() = default;

void Object::setActive(bool active) {
    if (active_ == active) return;
    // Read before active_ changes. Under an inactive parent both readings are false, so the flag
    // is stored and no component is touched.
    const bool before = activeInHierarchy();
    active_ = active;
    refreshChain();
    if (before != activeInHierarchy()) propagateActive();
}

// Below an inactive object every chain is off whatever happens above, so the walk stops there.
void Object::refreshChain() {
    // Relies on the parent's cached flag, so a parent must be refreshed before its children.
    const bool chain = active_ && (!parent_ || parent_->chainActive_);
    if (chain == chainActive_) return;
    chainActive_ = chain;
    for (Object* ch : children_)
        if (ch->active_) ch->refreshChain();
}

// Brings every component below this object in line with its new activeInHierarchy.
void Object::propagateActive() {
    const bool on = activeInHierarchy();
    // Indexed, with the size read anew each round, because awake() may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->doomed_) continue;
        if (on && !c->awoken_ && world_->building_ == 0) {
            // Set before the call, so a nested walk cannot wake the component twice.
            c->awoken_ = true;
            c->awake();
        }
        c->refreshEnabled();
        if (!on) c->stopAllRoutines();
    }
    // Walks a copy, since component callbacks may re-parent children and change the list.
    for (Object* ch : std::vector<Object*>(children_))
        if (ch->active_ && !ch->doomed_) ch->propagateActive();
}

void Object::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
    refreshChain();
}

void Object::setParent(Object* parent) {
    if (parent == parent_ || parent == this) return;
    if (doomed_) {
        log::warn("object \"" + name_ + "\" is destroyed: not moved");
        return;
    }
    // Compared only with the final state, so a passing change while detached wakes or stops
    // nothing.
    const bool before = activeInHierarchy();
    detachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    refreshChain();
    // Left live under it, it would point at freed memory after this frame.
    if (parent && parent->doomed_)
        world_->destroyUnder(this);
    else if (before != activeInHierarchy())
        propagateActive();
}

Object* Object::child(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        // For "A/B" the first round takes "A" and leaves "B". The first live child of that name is
        // followed without backtracking, and an empty path returns this object.
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (const Object* ch : at->children_)
            if (!ch->doomed_ && ch->name_ == head) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (doomed_)
        world_->doom(raw); // freed with this object, never woken or updated
    else
        world_->registerComponent(raw);
}

Mat4 Object::worldMatrix() const {
    Mat4 local = Mat4::trs(transform.position, Quat::euler(transform.rotation), transform.scale);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::worldPosition() const { return worldMatrix().point({0, 0, 0}); }

// Multiplies axis by axis and ignores rotation: x scale 2 under a parent of 3 gives 6.
Vec3 Object::worldScale() const {
    Vec3 s = transform.scale;
    for (const Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->transform.scale.x, s.y * p->transform.scale.y, s.z * p->transform.scale.z};
    return s;
}

Quat Object::worldRotation() const {
    Quat q = Quat::euler(transform.rotation);
    return parent_ ? parent_->worldRotation() * q : q;
}

void Object::setWorldPosition(Vec3 p) {
    // Undoes the parent's matrix: under an unscaled, unrotated parent at x 10, world x 12 becomes
    // local 2.
    transform.position = parent_ ? parent_->worldMatrix().inverseAffine().point(p) : p;
}

} // namespace eng
