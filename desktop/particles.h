// The front end's particles: every particle a system newly asks for (`ParticleSystem::emit`) becomes a short
// spark flying out of the system's object. Its random source is the front end's own, seeded, so drawing never
// moves the game's sequence; animator requests are left alone (no animation system runs here).
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/random.h"

namespace eng {
class World;
}

namespace desktop {

class Particles {
public:
    static constexpr int MAX_BURST = 24;      // sparks per newly emitted count, at most
    static constexpr float LIFETIME = 0.6f;   // seconds
    static constexpr float SPARK_SIZE = 0.2f; // world units

    explicit Particles(uint64_t seed = 1) : random_(seed) {}

    struct Spark {
        eng::Vec3 position, velocity;
        float age = 0;
        int layer = 0;
        eng::Color color;
    };
    // Ages the sparks by `dt` seconds and starts a burst for each system whose emitted count grew.
    void update(const eng::World& world, double dt);
    const std::vector<Spark>& sparks() const { return sparks_; }

private:
    struct Seen {
        eng::Handle<eng::ParticleSystem> system;
        int emitted = 0;
    };
    eng::Random random_;
    std::unordered_map<const eng::ParticleSystem*, Seen> seen_;
    std::vector<Spark> sparks_;
};

} // namespace desktop
