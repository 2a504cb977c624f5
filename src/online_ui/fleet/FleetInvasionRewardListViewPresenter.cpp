/*
 * Builds one card for each reward chest of the fleet's invasion level and fills it with the items
 * that the chest can yield. The list finds the tier by fleet level and hands each chest id to a
 * card, which follows it from the chest to its spawn command and on to the loot. Both set-ups
 * clear their old entries first, so they can be run again on the same view, and a lookup that
 * finds nothing ends the filling with what is already shown.
 */
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"

#include <algorithm>

#include "app/base/LogWrapper.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "platform/widgets/Localization.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_reward_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionRewardListViewPresenter);
REGISTER_SCRIPT(FleetInvasionRewardCardViewPresenter);

void FleetInvasionRewardListViewPresenter::Awake() {
    closeButton->onClick.Add(this,
                             [this] { guiService->ClosePanelView(Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS); });
}

void FleetInvasionRewardListViewPresenter::Setup() {
    // Cleared before the lookups, so a level without a tier leaves an empty list and not the
    // previous tier's cards.
    cards.Clear();
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Without a fleet or invasion data, level 0 is looked up like any other level.
    const int fleetLevel = fleet && fleet->invasionData ? fleet->invasionData->fleetLevel : 0;
    const Ref<FleetInvasionData> tier = dataProvider->GetFleetInvasionData(fleetLevel);
    if (!tier) {
        return;
    }
    for (const auto& [chestId, threshold] : tier->reward) {
        // A chest with threshold 0 gets no card: thresholds of 0 and 500 give one card, for the
        // second chest.
        if (threshold != 0) {
            cards
                .Add<FleetInvasionRewardCardViewPresenter>(Constants::TEMPLATE_FLEET_INVASION_REWARD_CARD_COMPONENT,
                                                           rewardContainer)
                ->Setup(chestId, threshold);
        }
    }
}

void FleetInvasionRewardCardViewPresenter::Setup(const std::string& packageId, int /*threshold*/) {
    items.Clear();
    // The title needs only the id, so it is set even when no chest data is found.
    titleText->SetText(Localization::Translate("GridObjects/" + packageId));
    // The card shows the chest that it was given, whatever tier its threshold would pick.
    // A pooled card would otherwise keep the picture of the chest that it showed before.
    const Ref<GridObjectData> chest = dataProvider->GetGridObjectData(packageId);
    chestIcon->SetSprite(chest ? spriteAtlasService->GetSprite(chest->icon) : nullptr);
    if (!chest) {
        return;
    }
    // The spawn command's output is the key to the loot. If either is missing, the card keeps its
    // title and icon and lists no items.
    const Ref<CommandData> spawn = dataProvider->GetCommandData(chest->onSpawnCommand);
    const Ref<LootData> loot = spawn ? dataProvider->GetLootData(spawn->output) : nullptr;
    if (!loot) {
        return;
    }
    std::vector<std::string> ids;
    // Guaranteed items come first and ignore the level check, while the chanced ones below are
    // subject to it. The ids go into a vector to keep that order on the card.
    for (const auto& [objectId, amount] : rewardService->GetLootGuaranteedItems(loot, /*ignoreLevelCheck=*/true)) {
        ids.push_back(objectId);
    }
    for (const auto& [objectId, amount] : rewardService->GetLootChancedItems(loot, /*ignoreLevelCheck=*/false)) {
        // An item that is both guaranteed and chanced is listed once, in its guaranteed place: A,
        // B followed by B, C gives A, B, C.
        if (std::find(ids.begin(), ids.end(), objectId) == ids.end()) {
            ids.push_back(objectId);
        }
    }
    const auto& crewIcons = dataProvider->GetGameConfig()->crewTierIconMapping;
    for (const std::string& id : ids) {
        // An id is tried as a grid object first and as a crew tier only if that fails, so an id
        // known to both is shown as the object.
        if (const Ref<GridObjectData> object = dataProvider->GetGridObjectData(id)) {
            const auto item =
                items.Add<QuestRewardViewPresenter>(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, rewardContainer);
            // The loot's amounts were dropped when the ids were gathered, so each item is set up
            // with 0.
            item->Setup(spriteAtlasService->GetSprite(object->icon), 0);
            item->ShowName(Localization::Translate("GridObjects/" + id));
            continue;
        }
        const auto crew = std::find_if(crewIcons.begin(), crewIcons.end(),
                                       [&id](const auto& mapping) { return mapping.first == id; });
        if (crew == crewIcons.end()) {
            // An id that is neither an object nor a crew tier is logged and skipped, and the
            // remaining ids are still shown.
            LogWrapper::Warning("No data for chance id: " + id);
            continue;
        }
        const auto item =
            items.Add<QuestRewardViewPresenter>(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, rewardContainer);
        item->Setup(spriteAtlasService->GetSprite(crew->second), 0);
        // A crew tier has no grid object behind it, so its name comes from CrewTierName and not
        // from the GridObjects terms.
        item->ShowName(QuestRewardViewPresenter::CrewTierName(id));
    }
}

}  // namespace brinehold
