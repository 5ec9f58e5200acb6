// A part of the machine's reference to the slot controller, through the one interface the controller offers
// that part (a reel's slots::REEL_LISTENER, the payline show's slots::LINES_HOST, the bonus board's
// slots::BONUS_HOST). Held through a
// handle to the controller's component, so a destroyed controller reads empty and the part skips its calls.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"

namespace slots {

template <class HOST>
class HOST_REF {
public:
    // Binds a component that implements HOST; nullptr, or a HOST that is no component, unbinds.
    void bind(HOST* host) {
        owner_.reset(dynamic_cast<eng::Component*>(host));
        host_ = owner_ ? host : nullptr;
    }
    // Binds what the object "MAQ" offers as HOST; when it offers none, logs `no component TYPE on "MAQ"`
    // once and stays unbound.
    void find(const eng::World& world, std::string_view typeName) { bind(world.lookup<HOST>("MAQ", typeName)); }

    // The controller, or nullptr when unbound or destroyed.
    HOST* get() const { return owner_ ? host_ : nullptr; }
    HOST* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    eng::Handle<eng::Component> owner_;
    HOST* host_ = nullptr;
};

} // namespace slots
