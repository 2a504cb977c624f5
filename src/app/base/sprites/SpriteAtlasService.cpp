/*
 * Looks sprites up by id across the loaded atlases, in the order in which they were given.
 * `GetSprite` adds error reports to the silent search of `FindSprite`, and both return null when
 * nothing is found.
 */
#include "app/base/sprites/SpriteAtlasService.h"

#include "analytics/errors/ErrorReporting.h"
#include "data/records/equipment/EquipmentData.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprites.h"

namespace brinehold {

Ref<Sprite> SpriteAtlasService::GetSprite(std::string_view id) const {
    // Reported separately, so that a lookup made before the atlases were set is not mistaken for a
    // wrong id.
    if (spriteAtlases.empty()) {
        ErrorReporting::RecordException("SpriteAtlasService is not initialized.",
                                        Format("SpriteAtlasService is not initialized for sprite {0}.", id));
        return nullptr;
    }
    if (const Ref<Sprite> sprite = FindSprite(id)) {
        return sprite;
    }
    ErrorReporting::RecordException("SpriteAtlasService could not find sprite.",
                                    Format("SpriteAtlasService could not find sprite with id {0}.", id));
    return nullptr;
}

Ref<Sprite> SpriteAtlasService::FindSprite(std::string_view id) const {
    for (const Ref<SpriteAtlas>& atlas : spriteAtlases) {
        if (const Ref<Sprite> sprite = atlas->GetSprite(id)) {
            return sprite;
        }
    }
    return nullptr;
}

Ref<Sprite> SpriteAtlasService::GetEquipmentRpsTypeIcon(const EquipmentData& equipmentData) const {
    // The ids are in lower case, so a specialty printed as "Blast" must be converted before the
    // lookup. A missing icon is reported by `GetSprite`.
    return GetSprite(Strings::ToLower(Format("ui_icon_{0}_{1}", equipmentData.specialty, equipmentData.type)));
}

}  // namespace brinehold
