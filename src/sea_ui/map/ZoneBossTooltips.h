#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;
class SpriteAtlasService;
struct ZoneBossData;

/// The full note on the chart about the next boss to fight: who it is, the kind of weapon it fears and what it guards.
class ZoneBossActiveTooltipViewPresenter : public Script {
public:
    void Setup(const Ref<ZoneBossData>& zoneBossData);
    /// Fills a reward's picture, rarity and rays, and hides the rarity of what is no equipment; the victory screen
    /// shows a reward the same way.
    static void ShowReward(const std::string& rewardObjectId, Image& rewardImage, Image& rays, Text& rarityText,
                           DataProviderSystem& dataProvider, SpriteAtlasService& atlas);

    Child<Text> bossNameText{this, "bossNameText"};
    Child<Text> bossDescriptionText{this, "bossDescriptionText"};
    Child<Image> enemyRpsTypeImage{this, "enemyRpsTypeImage"};
    Child<Image> rewardImage{this, "rewardImage"};
    Child<Image> rewardBackgroundRaysImage{this, "rewardBackgroundRaysImage"};
    Child<Text> rewardRarityText{this, "rewardRarityText"};

private:
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
};

/// The short note about a boss further off.
class ZoneBossInactiveTooltipViewPresenter : public Script {
public:
    void Setup(const std::string& nameKey, const std::string& descriptionKey);

    Child<Text> bossNameText{this, "bossNameText"};
    Child<Text> bossDescriptionText{this, "bossDescriptionText"};
};

}  // namespace brinehold
