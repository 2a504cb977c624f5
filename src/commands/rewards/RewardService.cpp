/*
 * Hands out single rewards and shows them to the player. Soft and hard currency and crew are
 * booked here through their own services, while experience and grid objects are passed on as
 * commands for the command system to carry out. The currency and crew methods skip analytics when
 * the event id is empty, but still give the reward.
 */
#include "commands/rewards/RewardService.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/routines/SceneAttachment.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewService.h"
#include "platform/widgets/Image.h"
#include "ui/hud/CurrencyPanelSystem.h"

namespace brinehold {

namespace {

constexpr int MostParticles = 10;
constexpr float SecondsBetweenParticles = 0.1f;

}  // namespace

// The origin entity must not be null, as its position is read at once.
void RewardService::RewardExperience(int amount, const Ref<GameEntity>& originEntity) {
    commandSystem->Execute({}, CommandRecords::AddXp(amount, Constants::LOOT_TYPE_EXPERIENCE), originEntity->position(),
                           originEntity);
}

void RewardService::RewardSC(int amount, Vector3 position, const std::string& analyticsEventId,
                             const std::string& originObjectId) {
    // The HUD lock is set before the balance changes, while the particles are on their way. This
    // method does not release it.
    currencyPanelSystem->softCurrencyHudUpdateLocked = true;
    SceneAttachment::AttachRoutine(currencyPanelSystem->SpawnFloatingCurrencyParticleFX(
        position, amount, CurrencyType::Soft, CurrencyPanelSystem::DefaultDivider));
    runtimeCurrencyDataService->GainSC(amount);
    if (!analyticsEventId.empty()) {
        AnalyticTracker::TrackGainSC(analyticsEventId, amount, originObjectId);
    }
}

void RewardService::RewardHC(int amount, Vector3 position, const std::string& analyticsEventId,
                             const std::string& originObjectId) {
    currencyPanelSystem->hardCurrencyHudUpdateLocked = true;
    SceneAttachment::AttachRoutine(currencyPanelSystem->SpawnFloatingCurrencyParticleFX(
        position, amount, CurrencyType::Hard, CurrencyPanelSystem::DefaultDivider));
    runtimeCurrencyDataService->GainHC(amount);
    if (!analyticsEventId.empty()) {
        AnalyticTracker::TrackGainHC(analyticsEventId, amount, originObjectId);
    }
}

Ref<RuntimePlayerCrewMemberData> RewardService::RewardCrew(const Ref<CrewMemberData>& crewMemberData, Vector3 position,
                                                           const std::string& analyticsEventId,
                                                           const std::string& originObjectId) {
    // Created first, because the task event and the analytics both need the new member's id. The
    // crew data must not be null.
    const Ref<RuntimePlayerCrewMemberData> member = crewService->CreateRuntimeCrewMember(crewMemberData);
    ShowHired(*crewMemberData, position);
    TaskEvents::Dispatch(TaskType::HireCrew, member->id);
    if (!analyticsEventId.empty()) {
        // The new member is already in the list, so it is taken off again: 5 members now means 4
        // before the hire.
        const int crewBefore =
            static_cast<int>(runtimeCrewDataService->GetRuntimeCrewData()->availableCrewMembers.size()) - 1;
        AnalyticTracker::TrackCrew(analyticsEventId, member->id, crewBefore, originObjectId, "");
    }
    return member;
}

void RewardService::ShowHired(const CrewMemberData& crewMemberData, Vector3 position) {
    factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_HIRED, position);
    // Without an effect entity the portrait is left out and only the floating text appears. The
    // effect's view must have an Image among its children, which receives the crew member's icon.
    if (const Ref<GameEntity> portrait =
            entityFactory->CreateVFX(Constants::DB_KEY_COLLECT_CREW_MEMBER_VFX, position)) {
        portrait->viewObject()
            ->GetScriptInChildren<Image>(/*includeInactive=*/true)
            ->SetSprite(atlasService->GetSprite(crewMemberData.icon));
    }
}

// Returns no result of its own; the outcome of the spawn reaches the caller through the callback.
void RewardService::RewardGridObject(const Ref<GridObjectData>& gridObjectData, Vector3 position,
                                     const Ref<GameEntity>& cell, const Ref<GameEntity>& trigger,
                                     const CommandAction& callback) {
    commandSystem->Execute(callback, CommandRecords::SpawnOnGrid(gridObjectData->objectId), position, cell, trigger);
}

// The parameters are taken by value because the coroutine goes on after the caller's arguments may
// be gone. References would dangle after the first wait.
Routine RewardService::SpawnFloatingCurrency(Ref<EntityFactory> entityFactory, std::string vfx, int amount,
                                             Vector3 position) {
    co_await WaitSeconds(SecondsBetweenParticles);
    // Large amounts do not flood the screen and small ones still show something. With a divider of
    // 5, an amount of 12 gives 2 particles, 3 gives 1 and 500 is cut from 100 to 10.
    for (int left = std::clamp(amount / CurrencyPanelSystem::DefaultDivider, 1, MostParticles); left > 0; --left) {
        entityFactory->CreateVFX(vfx, position);
        co_await WaitSeconds(SecondsBetweenParticles);
    }
}

}  // namespace brinehold
