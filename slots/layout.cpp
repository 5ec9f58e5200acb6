// The layouts by kind.
#include "slots/layout.h"

#include <initializer_list>

namespace slots {
namespace {

using eng::Vec3;

// A marker that a layout does not use is parked at this y instead of being left out, so POS_LINE
// keeps its five entries.
constexpr float HIDDEN = -30;

// One entry per x, all at the same y and z. For POS_REEL the number of xs matters: checkTraits
// compares it with the machine's N_REELS.
std::vector<Vec3> row(std::initializer_list<float> xs, float y, float z) {
    std::vector<Vec3> out;
    for (float x : xs) out.push_back({x, y, z});
    return out;
}

std::vector<Vec3> scales(std::initializer_list<float> s) {
    std::vector<Vec3> out;
    for (float v : s) out.push_back({v, v, v});
    return out;
}

std::vector<Vec3> columns(std::initializer_list<float> degrees) {
    std::vector<Vec3> out;
    for (float d : degrees) out.push_back({0, d, 0});
    return out;
}

std::vector<Vec3> markers(std::initializer_list<float> ys) {
    std::vector<Vec3> out;
    for (float y : ys) out.push_back({0, y, 0.12f});
    return out;
}

std::vector<Vec3> frames(bool wide) {
    return {{-0.028f, -0.54f, 0},
            {wide ? -6.124f : -6.125f, -3.602f, 0},
            {wide ? 6.067f : 6.07f, -3.602f, 0},
            {-0.028f, -6.584f, -0.9f}};
}

const std::vector<Vec3> SEPARATORS_3{{-1.996f, -3.6f, 0}, {1.939f, -3.6f, 0}};
const std::vector<Vec3> SEPARATORS_WIDE{{-3.173f, -3.6f, 0}, {0.307f, -3.6f, 0}, {4.152f, -3.594f, 0}};

// The shape shared by the four tall and short layouts, which differ in reel height, tilt and
// markers. The tilt turns the outer columns towards opposite sides: 8 gives 8, 0 and -8 degrees.
MachineLayout threeReels(float y, float tilt, std::vector<Vec3> lines) {
    return {row({-2.21f, 1.84f, 5.9f}, y, 0),
            scales({0.96f, 0.96f, 0.96f}),
            columns({tilt, 0, -tilt}),
            std::move(lines),
            frames(false),
            SEPARATORS_3};
}

} // namespace

// A kind that matches no case falls through to an empty layout; its POS_REEL has size 0, which
// checkTraits refuses for any reel count.
MachineLayout layoutFor(LayoutKind kind) {
    switch (kind) {
    case LayoutKind::Tall: return threeReels(0.421f, 8, markers({-3.495f, HIDDEN, HIDDEN, HIDDEN, HIDDEN}));
    case LayoutKind::TallThreeLines: return threeReels(0.421f, 8, markers({-3.495f, -4.97f, -2.0f, -3.495f, -3.495f}));
    case LayoutKind::Short: return threeReels(0.75f, 4, markers({-3.15f, HIDDEN, HIDDEN, HIDDEN, HIDDEN}));
    case LayoutKind::ShortThreeLines: return threeReels(0.75f, 4, markers({-3.15f, -1.71f, -4.65f, HIDDEN, HIDDEN}));
    case LayoutKind::WideThree: // one separator per reel: the third stands between the reels and the ladder
        return {row({-3.2f, 0.36f, 3.96f}, 0.59f, 0),
                scales({0.88f, 0.88f, 0.88f}),
                columns({8, 0, -8}),
                markers({-3.328f, HIDDEN, HIDDEN, HIDDEN, HIDDEN}),
                frames(true),
                SEPARATORS_WIDE};
    // The first three reels stand as in WideThree. The fourth, the multiplier reel, is smaller
    // (0.7 against 0.88) and turned further, to -12 degrees.
    case LayoutKind::WideFour:
        return {row({-3.2f, 0.36f, 3.96f, 7.18f}, 0.59f, 0),
                scales({0.88f, 0.88f, 0.88f, 0.7f}),
                columns({8, 0, -8, -12}),
                markers({-3.328f, HIDDEN, HIDDEN, HIDDEN, HIDDEN}),
                frames(true),
                SEPARATORS_WIDE};
    // Five reels stand flat, without column rotation, and set back to z -1. All five markers are
    // parked, and four separators at z 1 replace the fixed sets used above.
    case LayoutKind::Five:
        return {row({-2.56f, -0.353f, 1.862f, 4.079f, 6.318f}, 0.84f, -1),
                scales({1.02f, 1.02f, 1.02f, 1.02f, 1.02f}),
                columns({0, 0, 0, 0, 0}),
                markers({HIDDEN, HIDDEN, HIDDEN, HIDDEN, HIDDEN}),
                frames(false),
                row({-3.257f, -1.1f, 1.05f, 3.195f}, -3.579f, 1)};
    }
    return {};
}

} // namespace slots
