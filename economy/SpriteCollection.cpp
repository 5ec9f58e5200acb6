// Sprite sheet look-up (see SpriteCollection.h).
#include "economy/SpriteCollection.h"

#include "engine/display.h"
#include "engine/log.h"

#include <algorithm>

// Fills names and sprites in step, so an index found in one serves the other; a sheet that fails
// to load leaves both empty, and GetSprite then finds nothing.
SpriteCollection::SpriteCollection(const eng::SpriteSheets& sheets, std::string path) : path_(std::move(path)) {
    const std::vector<std::string>* loaded = sheets.load(path_);
    if (!loaded) return;
    names = *loaded;
    sprites.reserve(names.size());
    for (const auto& name : names) sprites.push_back(path_ + "/" + name);
}

std::string SpriteCollection::GetSprite(std::string_view name) const {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return sprites[static_cast<std::size_t>(it - names.begin())];
    // emplace succeeds only for a name not yet in the set, so repeats stay silent.
    if (missing_.emplace(name).second)
        eng::log::warn("no sprite \"" + std::string(name) + "\" in sheet \"" + path_ + "\"");
    return {};
}
