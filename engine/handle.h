// Handles to things that can be destroyed: they read as empty from the moment their target is destroyed,
// so no reference kept across frames can dangle.
#pragma once
#include <memory>

namespace eng {

// Base of everything a Handle can point at. `retire()` empties every handle to it at once.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    bool alive() const { return life_ != nullptr; }

protected:
    void retire() { life_.reset(); }

private:
    template <class T>
    friend class Handle;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) { reset(target); }
    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? std::weak_ptr<char>(static_cast<const Trackable*>(target)->life_) : std::weak_ptr<char>();
    }
    // The target, or nullptr once it is destroyed (or if never set).
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

} // namespace eng
