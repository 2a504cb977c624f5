#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprites.h"

namespace brinehold {

struct SpriteAtlas;

/// Finds sprites by name in the loaded atlases.
// TODO(app): everything.
class SpriteAtlasService {
public:
    Ref<Sprite> GetSprite(const std::string& spriteName) const { return Sprites::Get(spriteName); }
    void InitializeSpriteAtlases(const std::vector<Ref<SpriteAtlas>>& /*atlases*/) {}
};

}  // namespace brinehold
