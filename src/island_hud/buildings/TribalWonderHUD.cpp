/*
 * Adds a level, a reward preview and collecting to the order list card it extends. The enabled
 * flag of the wonder's timed command picks the view: countdown while it is set, collect button
 * while it is not. Collecting takes two steps: OnCollect checks for room and asks the command
 * system for a crate, then OnCrateSpawned moves the loot from the wonder into that crate and sets
 * the timer going again. UpdateHUD compares the flag with the view on show and rebuilds the
 * rewards when they disagree.
 */
#include "island_hud/buildings/TribalWonderHUD.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandCallback.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameServices.h"
#include "commands/rewards/RewardService.h"
#include "commands/timed/TimedCommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/grid/SpawnRecords.h"
#include "platform/core/Format.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/quests/QuestRewardViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(TribalWonderHUD);

void TribalWonderHUD::Awake() {
    OrderListExpandHUD::Awake();
    questRewardViewPresenters.clear();
    collectButton->onClick.Add(this, [this] { OnCollect(); });
}

void TribalWonderHUD::UpdateOrderComponents() {
    OrderListExpandHUD::UpdateOrderComponents();
    if (!entity) {
        return;
    }
    levelText->SetText(
        Format(Localization::Translate("General/Level"), entity->hasObjectData() ? entity->objectData().level : 0));
    // Having no order list left is taken as the sign that the wonder is at its highest level.
    maxLevelSceneObject->SetActive(!entity->hasOrderList());
    ShowRewards();
}

void TribalWonderHUD::DisableAllComponents(bool disableHints) {
    OrderListExpandHUD::DisableAllComponents(disableHints);
    RemoveRewards();
}

void TribalWonderHUD::RemoveRewards() {
    GameUtils::ReleaseComponents(questRewardViewPresenters);
}

void TribalWonderHUD::ShowRewards() {
    // Order updates, UpdateHUD and a spawned crate all lead here, so the earlier cells are
    // released first; otherwise each call would add a second set beside them.
    RemoveRewards();
    if (!entity || !entity->hasTimedCommand()) {
        rewardsSceneObject->SetActive(false);
        return;
    }
    rewardsSceneObject->SetActive(true);
    const bool running = entity->timedCommand().enabled;
    progressStateSceneObject->SetActive(running);
    collectStateSceneObject->SetActive(!running);
    timerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime, false));
    const Ref<GridObjectData> data = dataProvider->GetGridObjectData(entity->objectId());
    // A missing object record, command or output leaves the row without cells, but the timer or
    // collect button set above still shows.
    const Ref<CommandData> gift = data ? dataProvider->GetCommandData(data->onTimeoutCommand) : nullptr;
    if (gift && !gift->output.empty() && bottomComponentsParent) {
        for (const auto& [objectId, amount] :
             rewardService->GetLootDataItems(dataProvider->GetLootData(gift->output))) {
            const Ref<GridObjectData> item = dataProvider->GetGridObjectData(objectId);
            const auto cell = GameUtils::CreateComponent(*dataProvider, Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT,
                                                         &bottomComponentsParent->GetNode())
                                  ->GetScript<QuestRewardViewPresenter>();
            // An id without an object record serves as the sprite name itself.
            cell->Setup(spriteAtlasService->GetSprite(item ? item->icon : objectId), amount);
            questRewardViewPresenters.push_back(cell);
        }
    }
    ++verticalDynamicContentCount;
}

void TribalWonderHUD::UpdateHUD() {
    OrderListExpandHUD::UpdateHUD();
    if (!entity || !entity->hasTimedCommand()) {
        return;
    }
    const bool running = entity->timedCommand().enabled;
    if (running) {
        timerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime, false));
    }
    // ShowRewards makes the collect node the opposite of running, so equal values mean the flag
    // has flipped since then. When the countdown ends, running is false and the node is still off:
    // false equals false, and the rewards are rebuilt once. The next pass compares true with false
    // and leaves them alone.
    if (collectStateSceneObject->ActiveSelf() == running) {
        ShowRewards();
    }
}

void TribalWonderHUD::OnCollect() {
    if (!entity || !entity->isEnabled()) {
        return;
    }
    // Kept for the callback, since the card may be showing another entity by the time the crate
    // arrives.
    const Ref<GameEntity> wonder = entity;
    // The crate is filled from the loot holder. If there is none, the timeout is forced here, with
    // the remaining time put at -1, before the crate is requested.
    if (!wonder->hasLootHolder() && wonder->hasTimedCommand()) {
        wonder->timedCommand().remainingTime = -1;
        timedCommandSystem->ExecuteTimeoutCommand(wonder);
        ErrorReporting::RecordLog("[BH-3422] - Collecting loot without a loot holder.");
    }
    const Ref<GridObjectData> crate = dataProvider->GetGridObjectData(Constants::WONDER_CRATE_OBJECT_ID);
    // Room is checked before spawning, so a full island costs the player no loot: the holder stays
    // on the wonder and collecting can be tried again.
    if (!crate || !gridService->HasFreeSpace(crate->positionOnTypeCells, crate->footprintData)) {
        factoryGui->DisplayFloatingTextAtTouch(Localization::Translate("General/NoSpace"));
        return;
    }
    const Ref<GameEntity> cell = wonder->hasGrid() ? wonder->grid().pivot : nullptr;
    services->CommandSystem().Execute(Owner(this).Bind([this, wonder](const CommandCallback& result) {
        // Without a spawned crate the wonder's loot and timer are not touched.
        if (result.spawned) {
            OnCrateSpawned(wonder, result.spawned);
        }
    }),
                                      SpawnRecords::NewObject(Constants::WONDER_CRATE_OBJECT_ID, 0), cell, nullptr);
}

void TribalWonderHUD::OnCrateSpawned(const Ref<GameEntity>& wonder, const Ref<GameEntity>& crate) {
    if (!wonder->isEnabled()) {
        return;
    }
    RewardService::Items rewards;
    if (wonder->hasLootHolder()) {
        // Taken by value, so changing the components of either entity below cannot alter what is
        // handed over.
        const LootHolderComponent loot = wonder->lootHolder();
        for (const auto& item : loot.remainingLoot) {
            // Entries for the same object are added up for the tracking call: 5 and 3 are reported
            // as 8.
            rewards[item.objectId] += item.amount;
        }
        // A holder the crate already has is overwritten, not merged.
        if (crate->hasLootHolder()) {
            crate->lootHolder() = loot;
        } else {
            crate->AddLootHolder(loot);
        }
        // Removed once the crate has its copy, so the same loot cannot be handed out twice.
        wonder->RemoveLootHolder();
    }
    // The flag must be set before ShowRewards, which reads it to choose between countdown and
    // button.
    if (wonder->hasTimedCommand()) {
        wonder->timedCommand().enabled = true;
    }
    if (entity == wonder) {
        ShowRewards();
    }
    AnalyticTracker::TrackUse(wonder->objectId(), runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId,
                              rewards);
}

}  // namespace brinehold
