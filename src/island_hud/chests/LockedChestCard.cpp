/*
 * Builds a chest's card from its trigger loot table: a row for sure rewards and a row for possible
 * ones, each created only if the reward service finds that kind, and then the title. The layout is
 * rebuilt later, at the end of the frame. Clean-up works inwards out: icons, then rows, then the
 * base class.
 */
#include "island_hud/chests/LockedChestCard.h"

#include <string>

#include "app/base/constants/ScreenIds.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/LootData.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "island_hud/chests/LockedChestLootPreviews.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace brinehold {

void LockedChestCard::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // A chest with no loot holder, or with no trigger table named in it, gets a card with just the
    // title.
    if (entity->hasLootHolder() && !entity->lootHolder().triggerLootId.empty()) {
        const Ref<LootData> loot = dataProviderSystem->GetLootData(entity->lootHolder().triggerLootId);
        if (rewardService->DoesLootContainGuaranteedRewards(loot)) {
            lockedChestGuaranteedCompHud =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::HUD_GUARANTEED_LOOT_COMP, componentsParent)
                    ->GetScript<LockedChestGuaranteedCompHUD>();
            lockedChestGuaranteedCompHud->Init(loot);
        }
        if (rewardService->DoesLootContainChanceRewards(loot)) {
            lockedChestChanceCompHud =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::HUD_CHANCE_LOOT_COMP, componentsParent)
                    ->GetScript<LockedChestChanceCompHUD>();
            lockedChestChanceCompHud->Init(loot);
            // Puts the chance row after the guaranteed one, whatever place its node was given
            // among the children.
            lockedChestChanceCompHud->GetNode().SetAsLastSibling();
        }
    }
    title->SetText(Localization::Translate("GridObjects/" + entity->objectId()));
    StartRoutine(LayOut());
}

Routine LockedChestCard::LayOut() {
    // The wait lets the rows, icons and title added in this frame be in place before they are
    // measured.
    co_await EndOfFrame();
    panelContainer->RebuildLayout();
}

void LockedChestCard::CleanUp() {
    // Either handle may be empty, as its row exists only if the table had that kind of reward. The
    // icons are switched off through the handles, so this must come before they are cleared.
    if (lockedChestGuaranteedCompHud) {
        lockedChestGuaranteedCompHud->OffScreen();
    }
    if (lockedChestChanceCompHud) {
        lockedChestChanceCompHud->OffScreen();
    }
    lockedChestGuaranteedCompHud = nullptr;
    lockedChestChanceCompHud = nullptr;
    for (const Handle<Node>& child : componentsParent->Children()) {
        child->SetActive(false);
    }
    HUD_Object::CleanUp();
}

}  // namespace brinehold
