/*
 * Fills the two boss tooltips. The active one looks up the boss's stats, first piece of equipment
 * and reward by id, reports a missing stats or reward record, and carries on with the rest; the
 * inactive one only sets a name and a description.
 */
#include "sea_ui/map/ZoneBossTooltips.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "platform/core/EnumNames.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneBossActiveTooltipViewPresenter);
REGISTER_SCRIPT(ZoneBossInactiveTooltipViewPresenter);

void ZoneBossActiveTooltipViewPresenter::Setup(const Ref<ZoneBossData>& zoneBossData) {
    bossNameText->SetTerm(zoneBossData->name);
    bossDescriptionText->SetTerm(zoneBossData->description);
    const Ref<ZoneObjectStatsData> stats = dataProvider->GetZoneObjectStatsData(zoneBossData->postDiscoverStatId);
    if (!stats) {
        // After the report the reward below is still shown; the image of the weapon's type keeps
        // whatever sprite it had.
        ErrorReporting::RecordException("Null Zone Object Stat Data",
                                        "unable to find ZoneObjectStatData for " + zoneBossData->postDiscoverStatId);
    } else if (!stats->equipmentList.empty()) {
        // Only the first entry of the list counts. An empty list, or an id without equipment data,
        // leaves the image as it is and is not reported.
        if (const Ref<EquipmentData> weapon = dataProvider->GetEquipmentData(stats->equipmentList.front().first)) {
            enemyRpsTypeImage->SetSprite(spriteAtlasService->GetEquipmentRpsTypeIcon(*weapon));
        }
    }
    ShowReward(zoneBossData->rewardObjectId, *rewardImage, *rewardBackgroundRaysImage, *rewardRarityText, *dataProvider,
               *spriteAtlasService);
}

// Draws through its arguments alone: the images, text and services named here are the caller's,
// not the tooltip's own fields.
void ZoneBossActiveTooltipViewPresenter::ShowReward(const std::string& rewardObjectId, Image& rewardImage, Image& rays,
                                                    Text& rarityText, DataProviderSystem& dataProvider,
                                                    SpriteAtlasService& atlas) {
    const Ref<GridObjectData> reward = dataProvider.GetGridObjectData(rewardObjectId);
    if (!reward) {
        ErrorReporting::RecordException("Null Grid Object Data", "unable to find GridObjectData for " + rewardObjectId);
    } else {
        rewardImage.SetSprite(atlas.GetSprite(reward->icon));
    }
    // Null both when the reward is missing and when it is not equipment, so the single check below
    // covers the two cases.
    const Ref<EquipmentData> equipment = reward ? dataProvider.GetEquipmentData(reward->objectId) : nullptr;
    // Only a gun or an armour has a rarity: for anything else the line goes, and with it the gap it would leave.
    rarityText.GetNode().SetActive(equipment != nullptr);
    if (!equipment) {
        rarityText.SetText("");
        // Resets the rays, which would otherwise keep the rarity colour of a reward shown earlier.
        rays.color = Color::White;
        return;
    }
    // One colour serves both the rarity's name and the rays, so the two match.
    const Color colour = GameUtils::GetColourForRarity(dataProvider.GetGameConfig(), equipment->rarity);
    rarityText.SetText(GameUtils::RarityName(equipment->rarity));
    rarityText.color = colour;
    rays.color = colour;
}

// Takes the text keys directly and needs no boss record, so nothing is looked up or reported here.
void ZoneBossInactiveTooltipViewPresenter::Setup(const std::string& nameKey, const std::string& descriptionKey) {
    bossNameText->SetTerm(nameKey);
    bossDescriptionText->SetTerm(descriptionKey);
}

}  // namespace brinehold
