// A part of the machine's reference to the slot controller, through the one interface the controller offers
// that part (a reel's slots::ReelListener, the payline show's slots::LinesHost, the bonus board's
// slots::BonusHost). Held through a
// handle to the controller's component, so a destroyed controller reads empty and the part skips its calls.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"

namespace slots {

template <class Host>
class HostRef {
public:
    // Binds a component that implements Host; nullptr, or a Host that is no component, unbinds.
    void bind(Host* host) {
        owner_.reset(dynamic_cast<eng::Component*>(host));
        host_ = owner_ ? host : nullptr;
    }
    // Binds what the object "MAQ" offers as Host; when it offers none, logs `no component TYPE on "MAQ"`
    // once and stays unbound.
    void find(const eng::World& world, std::string_view typeName) { bind(world.lookup<Host>("MAQ", typeName)); }

    // The controller, or nullptr when unbound or destroyed.
    Host* get() const { return owner_ ? host_ : nullptr; }
    Host* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    eng::Handle<eng::Component> owner_;
    Host* host_ = nullptr;
};

} // namespace slots
