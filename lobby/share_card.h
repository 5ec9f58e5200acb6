// The referral share card: the player's own code checked before it names a file, the card drawn as a picture
// of the screen's size, and the square taken from its centre that becomes the shared picture. Pure.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/image.h"

namespace lobby {

// The five pairs of a referral code "NN-NN-NN-NN-NN" (two digits each, joined by dashes); empty for any other
// text, so a stored code never reaches a file name unchecked.
std::optional<std::array<int, 5>> referralPairs(std::string_view code);

// A square of a picture: `x` columns from the left, `y` rows from the top.
struct SquareCrop {
    int x = 0, y = 0, side = 0;
    bool operator==(const SquareCrop&) const = default;
};

// The centred square of side min(width, height); all zero for an empty picture.
SquareCrop centredSquare(int width, int height);
// The pixels of `square`, which must lie inside `picture`.
eng::Texture cropTexture(const eng::Texture& picture, SquareCrop square);

// The card at `width` x `height` pixels: the code drawn large, framed, inside the centred square, so the
// square cut from it shows all of it whichever way the screen is turned.
eng::Texture drawReferralCard(const std::array<int, 5>& pairs, int width, int height);

} // namespace lobby
