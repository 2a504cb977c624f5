#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

struct EquipmentData;
struct Sprite;
struct SpriteAtlas;

/// Finds the icons and pictures that data names, in the atlases that were loaded at the start.
class SpriteAtlasService {
public:
    void InitializeSpriteAtlases(const std::vector<Ref<SpriteAtlas>>& atlases) { spriteAtlases = atlases; }

    /// From the first atlas that has it. A missing sprite is reported, and the caller gets none.
    Ref<Sprite> GetSprite(std::string_view id) const;
    /// The same without the report, for a sprite that may or may not have been drawn.
    Ref<Sprite> FindSprite(std::string_view id) const;
    /// The icon of the piece's specialty and kind, such as "ui_icon_blast_weapon".
    Ref<Sprite> GetEquipmentRpsTypeIcon(const EquipmentData& equipmentData) const;

private:
    std::vector<Ref<SpriteAtlas>> spriteAtlases;
};

}  // namespace brinehold
