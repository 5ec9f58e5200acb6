// Scene object: a named node of the scene tree with a tag, a layer, an active flag, a transform and
// components. Objects are created, found, instantiated and destroyed through the World.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

class World;

struct Transform {
    Vec3 position;       // local
    Vec3 rotation;       // local Euler angles, degrees
    Vec3 scale{1, 1, 1}; // local
};

class Object : public Trackable {
public:
    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return chainActive_ && !doomed_; }
    // Deactivating disables its components and cancels the routines they own, here and below.
    void setActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Moves this object under `parent` (nullptr: to the root), keeping its local transform. Moved under an
    // object destroyed earlier in the frame, it is destroyed with it; a destroyed object does not move (logged).
    void setParent(Object* parent);
    // A descendant by relative path ("BLOCK" or "A/B"), active or not; nullptr if none.
    Object* child(std::string_view path) const;

    // A new component; on a destroyed object it is destroyed with it (never woken).
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first component of type T (or derived), nullptr if none.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (!c->doomed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The first T on this object or a descendant (depth first); inactive ones only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->doomed_) out.push_back(t);
        for (auto* ch : children_) ch->getAllInChildren<T>(out, includeInactive);
    }

    World& world() const { return *world_; }
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const;
    Vec3 worldScale() const;
    Quat worldRotation() const;
    void setWorldPosition(Vec3 p);

private:
    friend class World;
    friend class Component;
    Object(World& world, std::string name) : name_(std::move(name)), world_(&world) {}
    void attach(std::unique_ptr<Component> c);
    void propagateActive();
    void refreshChain();
    void detachFromParent();

    std::string name_;
    World* world_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    // This object and every parent are active: kept up to date on setActive and re-parenting, since
    // activeInHierarchy is asked many times a frame.
    bool chainActive_ = true;
    bool doomed_ = false;
    bool finalized_ = false; // its components have had their last calls: memory may go
};

} // namespace eng
