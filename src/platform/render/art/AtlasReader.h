#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprites.h"

namespace brinehold {

struct ArtFile {
    /// Files under "art/shared/" lend their classes, paints and pieces to all the others.
    std::string address;
    std::string text;
};

/// Every sheet in content/art/.
std::vector<ArtFile> LoadArtFiles();

/// One atlas for each file, in the same order; each `<symbol>` right inside `<svg>` is a sprite.
/// Throws `ContentError`, naming the file and line. What is wrong inside a symbol shows when it is rasterised.
std::vector<Ref<SpriteAtlas>> ReadAtlases(std::vector<ArtFile> files);

}  // namespace brinehold
