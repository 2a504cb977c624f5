/*
 * Supplies the steps that loot commands share: feedback on the giving object, payment of
 * currencies, recognition of pirates and the booking of new equipment. A derived command can try
 * an id as a currency first, then as a pirate, and treat it as an object when both decline. Player
 * and ship records are fetched from their services at the time of use.
 */
#include "commands/loot/LootCommand.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "platform/scene/animation/Ease.h"

namespace brinehold {

// Needs a trigger, which is read without a null test. The bounce depends on a view and on the
// command's animate flag; the effect and sound are requested either way.
void LootCommand::ExecuteFX(const CommandArguments& run) {
    constexpr float BounceSeconds = 0.5f;
    if (run.trigger->hasView() && run.commandData->animate) {
        // Any tween still running is stopped first, or it would go on changing the object while
        // the new one scales it from half to full size.
        run.trigger->CancelTween();
        run.trigger->TweenScale(Vector3::One * 0.5f, Vector3::One, BounceSeconds, Ease::OutBack);
        GameUtils::Flash2D(run.trigger, BounceSeconds);
    }
    PlayEffectAndSound(run);
}

// A false result means nothing was paid, so the caller can go on to try the id as something else.
// Experience takes neither the position nor the source.
bool LootCommand::TryRewardCurrency(const CommandArguments& run, const std::string& id, int amount,
                                    const std::string& source) {
    if (id == Constants::LOOT_TYPE_EXPERIENCE) {
        rewardService->RewardExperience(amount, run.trigger);
    } else if (id == Constants::TYPE_SC) {
        rewardService->RewardSC(amount, run.executePos, source, run.TriggerObjectId());
    } else if (id == Constants::TYPE_HC) {
        rewardService->RewardHC(amount, run.executePos, source, run.TriggerObjectId());
    } else {
        return false;
    }
    return true;
}

// A crew record alone is not enough: its type must match too, otherwise the caller gets null and
// treats the id as an ordinary object.
Ref<CrewMemberData> LootCommand::FindCrewReward(const std::string& id) {
    const Ref<CrewMemberData> pirate = dataProviderSystem->GetCrewMemberData(id);
    return pirate && pirate->typeId == Constants::CREW_TYPE_ID ? pirate : nullptr;
}

void LootCommand::BookEquipment(const Ref<GameEntity>& spawned, const std::string& source) {
    if (!spawned->hasGridEquipment()) {
        return;
    }
    AnalyticTracker::TrackWeapon("get", CurrentLevelId(), spawned->objectId(), 1, source, {}, "");
    const auto piece =
        GridService::CreateEquipmentData(spawned, spawned->gridEquipment().Level, gridService->LevelIdOf(spawned));
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // The same piece goes into both lists, so code that changes one of them has to consider the
    // other.
    ship->AvailableEquipments.push_back(piece);
    ship->NewEquipments.push_back(piece);
}

std::string LootCommand::CurrentLevelId() {
    return runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
}

}  // namespace brinehold
