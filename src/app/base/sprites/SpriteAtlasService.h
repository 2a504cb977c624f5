#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

struct SpriteAtlas;

/// Finds sprites by name in the loaded atlases.
// TODO(app): everything.
class SpriteAtlasService {
public:
    void InitializeSpriteAtlases(const std::vector<Ref<SpriteAtlas>>& /*atlases*/) {}
};

}  // namespace brinehold
