// Spark bursts; see particles.h.
#include "desktop/particles.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/world.h"

namespace desktop {

void Particles::update(const eng::World& world, double dt) {
    for (Spark& s : sparks_) {
        s.age += float(dt);
        s.position = s.position + s.velocity * float(dt);
    }
    std::erase_if(sparks_, [](const Spark& s) { return s.age >= LIFETIME; });
    // The map is keyed by raw address, so entries of dead systems go before the scan. A new system
    // at a reused address would otherwise inherit the old count.
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.system; });

    for (const auto& o : world.objects()) {
        auto* system = o->get<eng::ParticleSystem>();
        if (!system) continue;
        auto it = seen_.try_emplace(system, Seen{system, 0}).first;
        const int fresh = system->emitted - it->second.emitted;
        // The count is stored before the enabled check, so particles asked for while a system is
        // disabled are dropped, not saved up for a later burst.
        it->second.emitted = system->emitted;
        if (fresh <= 0 || !system->isActiveAndEnabled()) continue;
        const eng::Vec3 at = o->worldPosition();
        for (int i = 0; i < std::min(fresh, MAX_BURST); ++i) {
            const eng::Vec3 v{random_.range(-3.0f, 3.0f), random_.range(-3.0f, 3.0f), 0};
            sparks_.push_back({at, v, 0, o->layer, {1, random_.range(0.7f, 1.0f), 0.3f, 1}});
        }
    }
}

} // namespace desktop
