// A sprite sheet of the app's resources loaded by path ("ATLAS/usuario", "ATLAS/comun-03", a machine's sheet),
// with look-up of a sprite by its name. A sprite is written as the sheet's path, "/" and the sprite's name
// ("ATLAS/usuario/ava02"), the form a SpriteRenderer's `sprite` takes.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SpriteSheets;
}

class SpriteCollection {
public:
    // Loads every sprite of the sheet at `path`; a missing sheet (logged by the sheets) gives an empty one.
    SpriteCollection(const eng::SpriteSheets& sheets, std::string path);

    std::vector<std::string> sprites;
    std::vector<std::string> names; // names[i] is the name of sprites[i]

    // The first sprite of that name; "" (no sprite, logged once per name) when the sheet lacks it.
    std::string GetSprite(std::string_view name) const;

private:
    std::string path_;
    mutable std::set<std::string, std::less<>> missing_;
};
