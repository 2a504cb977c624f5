/*
 * Paints territory colours into the map picture of one zone at a time and writes the result back
 * into that zone's record. Awake prepares the colours and the stamp, LoadTexture picks the zone
 * and its picture, and only then can UpdateForegroundForPosition stamp anything. The texture and
 * runtimeLevelData belong together: LoadTexture switches both, and SaveTexture stores the one in
 * the other.
 */
#include "sea/navigation/WorldPanelForegroundSystem.h"

#include <algorithm>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/values/FloatVector3.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Numbers.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace brinehold {

namespace {

constexpr float ChannelMax = 255;
/// Where the shape is at least this opaque it is inside the territory; a fainter edge is its border.
constexpr float InsideAlpha = 0.5f;

// Channels come in on a scale of 0 to 255 and leave on one of 0 to 1, so {255, 51, 0} becomes {1,
// 0.2, 0}. Alpha is fixed at 1.
Color FromRgb(FloatVector3 rgb) {
    return {rgb.x / ChannelMax, rgb.y / ChannelMax, rgb.z / ChannelMax, 1};
}

}  // namespace

void WorldPanelForegroundSystem::Awake() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Unclaimed has to stay last, since ColorsOf falls back to the last entry. Its clear colours
    // make a stamp write transparent pixels.
    territories = {
        {.type = TerritoryType::Enemy, .foregroundColor = {1, 1, 1, 1}, .borderColor = {0.5f, 0, 0, 0.5f}},
        {.type = TerritoryType::Claimed,
         .foregroundColor = FromRgb(config->territoryColor),
         .borderColor = FromRgb(config->territoryBorderColor)},
        {.type = TerritoryType::Unclaimed, .foregroundColor = {0, 0, 0, 0}, .borderColor = {0, 0, 0, 0}},
    };
    autoUpdate = false;
    currentZoneId.clear();
    // The stamp is made once and kept if Awake runs again. Without the sprite it stays null, and
    // stamping then does nothing.
    if (!shapeTexture) {
        if (const Ref<Sprite> shape = spriteAtlasService->GetSprite(Constants::TEXTURE_ISLAND_TERRITORY_SHAPE)) {
            shapeTexture = MakeRef<Texture>(shape->texture ? shape->texture->Pixels() : shape->Rasterize(1));
        }
    }
}

// The list must not be empty here, because back() has no element to return then; Awake fills it.
const TerritoryColor& WorldPanelForegroundSystem::ColorsOf(TerritoryType type) const {
    const auto found = std::ranges::find(territories, type, &TerritoryColor::type);
    return found == territories.end() ? territories.back() : *found;
}

void WorldPanelForegroundSystem::LoadTexture(const std::string& zoneId, IntVector2 mapSize) {
    if (zoneId == currentZoneId && texture) {
        return;
    }
    currentZoneId = zoneId;
    // The record must change before SaveTexture runs below, or this zone's picture would land in
    // the record of the zone before it.
    runtimeLevelData = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistentSystem, zoneId);
    // A new picture has half the map's resolution, and at least one pixel each way: a map of 101
    // by 1 gives 50 by 1.
    const int width = std::max(1, mapSize.x / 2);
    const int height = std::max(1, mapSize.y / 2);
    texture = MakeRef<Texture>(width, height);
    if (runtimeLevelData && runtimeLevelData->mapForeground && !runtimeLevelData->mapForeground->empty()) {
        const std::vector<std::uint8_t>& bytes = *runtimeLevelData->mapForeground;
        // A stored picture brings its own size, which is why stamping scales by the texture's real
        // width and height.
        texture = MakeRef<Texture>(Bitmap::FromPng({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }
    SaveTexture();
}

void WorldPanelForegroundSystem::UpdateForegroundForPosition(Vector3 position, IntVector2 mapSize,
                                                             TerritoryType territoryType) {
    if (!texture || !shapeTexture || mapSize.x <= 0 || mapSize.y <= 0) {
        return;
    }
    const float w = static_cast<float>(mapSize.x);
    const float h = static_cast<float>(mapSize.y);
    // World x is measured from the middle of the map: with a map 200 wide and a texture 100 wide,
    // x = 0 falls on column 50.
    const int centreX = Numbers::TruncateToInt((position.x + w / 2) * static_cast<float>(texture->Width()) / w);
    const int centreY = Numbers::TruncateToInt((position.z - h / 2) * static_cast<float>(texture->Height()) / h);
    const TerritoryColor& colors = ColorsOf(territoryType);
    const float unscale = dataProviderSystem->GetGameConfig()->territoryUnscaleFactor;
    // A factor of 2 shrinks a 64 pixel shape to 32 by reading every second pixel. A factor of zero
    // or less leaves the size alone and avoids a division by zero.
    const float shrink = unscale > 0 ? unscale : 1;
    const int shapeWidth = std::max(1, Numbers::TruncateToInt(static_cast<float>(shapeTexture->Width()) / shrink));
    const int shapeHeight = std::max(1, Numbers::TruncateToInt(static_cast<float>(shapeTexture->Height()) / shrink));
    for (int y = 0; y < shapeHeight; ++y) {
        for (int x = 0; x < shapeWidth; ++x) {
            const Color shape = shapeTexture->GetPixel(Numbers::TruncateToInt(static_cast<float>(x) * shrink),
                                                       Numbers::TruncateToInt(static_cast<float>(y) * shrink));
            // Clear parts of the shape are skipped, so paint from neighbouring islands survives
            // there. Only the shape's alpha counts, never its colour.
            if (shape.a <= 0) {
                continue;
            }
            const Color paint = shape.a >= InsideAlpha ? colors.foregroundColor : colors.borderColor;
            texture->SetPixel(centreX - shapeWidth / 2 + x, centreY - shapeHeight / 2 + y, paint);
        }
    }
    texture->Apply();
    SaveTexture();
}

void WorldPanelForegroundSystem::SaveTexture() {
    if (!texture || !runtimeLevelData) {
        return;
    }
    const std::string png = texture->Pixels().ToPng();
    runtimeLevelData->mapForeground = std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace brinehold
