/*
 * Keeps one stronghold item on the chart in step with the player's progress and the stronghold's
 * rebuild timer. SetData looks up the static record, the saved zone object and the live entity,
 * and fills progress; EvaluateState then derives the flags, and UpdateStrongholdComponents turns
 * them into visible containers. Update repeats those two steps while there is stronghold data, so
 * a change shows without a new SetData. Init subscribes to the lock message and OnDespawn drops
 * that subscription, so the two must stay paired when items are reused.
 */
#include "sea_ui/map/ZoneMapStrongholdViewPresenter.h"

#include <algorithm>

#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/async/Time.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapStrongholdViewPresenter);

namespace {

constexpr Matcher strongholdsMatcher = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::Stronghold);

}  // namespace

void ZoneMapStrongholdViewPresenter::Awake() {
    islandButton->onClick.Add(this, [this] { OnTap(); });
    // The name passes its tap on to islandButton, so both share one handler.
    nameButton->onClick.Add(this, [this] { islandButton->Click(); });
}

void ZoneMapStrongholdViewPresenter::Init(IGameServices& gameServices, IGameDataProvider& gameDataProvider) {
    services = &gameServices;
    dataProvider = &gameDataProvider;
    services->MessageBrokerService().Subscribe(this, &ZoneMapStrongholdViewPresenter::OnIslandDetailsLock);
}

void ZoneMapStrongholdViewPresenter::OnIslandDetailsLock(const IslandDetailsPanelTutorialEvent& message) {
    islandButton->SetInteractable(!message.IsLocked);
}

void ZoneMapStrongholdViewPresenter::OnDespawn() {
    // An item despawned without an Init has null services and no subscription to drop; its node is
    // still hidden.
    if (services) {
        services->MessageBrokerService().Unsubscribe(this, &ZoneMapStrongholdViewPresenter::OnIslandDetailsLock);
    }
    GetNode().SetActive(false);
}

void ZoneMapStrongholdViewPresenter::SetData(const std::string& zoneLevelId, const std::string& islandObjectId,
                                             std::uint64_t entityUniqueId, Vector2 position,
                                             FloatVector3 zonePosition) {
    zoneId = zoneLevelId;
    strongholdEntityUniqueId = entityUniqueId;
    strongholdZonePosition = zonePosition;
    rectTransform().SetAnchoredPosition(position);
    // Items are reused, so the sprite of the stronghold shown before must go first: a missing
    // record or an empty mapUIIcon then leaves it null.
    activeStateSprite = nullptr;
    if (const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(islandObjectId);
        record && !record->mapUIIcon.empty()) {
        activeStateSprite = spriteAtlasService->GetSprite(record->mapUIIcon);
    }
    progress = StrongholdProgress::Of(dataProviderSystem->GetStrongholdData(islandObjectId), *dataProviderSystem);

    // The saved object and the live entity are both matched by unique id, and either may end up
    // null. They are cleared first, because EvaluateState would otherwise read the timer of the
    // stronghold shown before.
    strongholdZoneObjectData = nullptr;
    Ref<RuntimeLevelData> zone;
    if (levelDataService->TryGetRunTimeLevelData(playerService->GetRuntimePlayerData()->currentZoneLevelId, zone) &&
        zone) {
        const auto found = std::ranges::find_if(
            zone->runtimeZoneObjects, [&](const auto& saved) { return saved && saved->uniqueId == entityUniqueId; });
        strongholdZoneObjectData = found == zone->runtimeZoneObjects.end() ? nullptr : *found;
    }
    strongHoldEntity = nullptr;
    for (const Ref<GameEntity>& live : Contexts::sharedInstance().game.GetEntities(strongholdsMatcher)) {
        if (live->hasObjectData() && live->objectData().uniqueId == entityUniqueId) {
            strongHoldEntity = live;
            break;
        }
    }

    // The flags come from progress, strongHoldEntity and strongholdZoneObjectData, so this has to
    // follow all three lookups and precede the drawing.
    EvaluateState();
    if (progress.strongholdData) {
        islandNameText->SetTerm("Forts/" + progress.strongholdData->strongholdId);
    }
    unlockLevel->SetText(std::to_string(progress.FirstUnlockLevel()));
    UpdateStrongholdComponents();
}

void ZoneMapStrongholdViewPresenter::EvaluateState() {
    progress.Evaluate(progressionService->GetRuntimeProgressionData()->pirateLevel,
                      playerService->GetRuntimePlayerData()->playedStrongholdDifficulties);
    // A live entity outranks the saved object even when it carries no timed command: then there is
    // no cooldown, whatever the record says. With neither source the stronghold counts as not on
    // cooldown.
    if (strongHoldEntity) {
        onCooldown = strongHoldEntity->hasTimedCommand() && strongHoldEntity->timedCommand().enabled;
    } else {
        onCooldown = strongholdZoneObjectData && strongholdZoneObjectData->timedCommEnabled;
    }
}

float ZoneMapStrongholdViewPresenter::CooldownLeft() const {
    if (strongHoldEntity) {
        return strongHoldEntity->hasTimedCommand() ? strongHoldEntity->timedCommand().remainingTime : 0;
    }
    return strongholdZoneObjectData ? static_cast<float>(strongholdZoneObjectData->TimeCommandExpireUnixTime) : 0;
}

// Several containers can show at once. Unlocked, undiscovered and off cooldown gives
// undiscoveredContainer with the active state and no name. Discovered, fresh and on cooldown gives
// the name and the inactive state with its time, while idle and notification both stay hidden
// until the cooldown ends.
void ZoneMapStrongholdViewPresenter::UpdateStrongholdComponents() {
    const bool discovered = progress.isDiscovered;
    const bool unlocked = progress.hasUnlockedIsland;
    const bool fresh = progress.isNewDifficulty;
    activeStateImage->SetSprite(activeStateSprite);
    islandNameText->SetActive(discovered);
    activeState->SetActive(!onCooldown);
    inactiveState->SetActive(onCooldown);
    if (onCooldown) {
        cooldownTime->SetText(TimeService::GetFormattedTime(CooldownLeft(), /*showSeconds=*/false));
    }
    lockedContainer->SetActive(!unlocked);
    undiscoveredContainer->SetActive(!discovered && unlocked);
    idleContainer->SetActive(discovered && !fresh && !onCooldown);
    notificationContainer->SetActive(discovered && fresh && !onCooldown);
    // Without an icon name the sprite set earlier stays in place.
    if (const std::string icon = progress.CurrentBattleIcon(); !icon.empty()) {
        idleIcon->SetSprite(spriteAtlasService->GetSprite(icon));
    }
}

void ZoneMapStrongholdViewPresenter::Update() {
    if (!progress.strongholdData) {
        return;
    }
    EvaluateState();
    UpdateStrongholdComponents();
}

void ZoneMapStrongholdViewPresenter::OnTap() {
    if (!progress.strongholdData) {
        return;
    }
    // Discovery alone decides between the gate and the remark at the pointer; the unlock level is
    // not asked here.
    if (!progress.isDiscovered) {
        MarkerEntry::SayUnvisitedAtPointer(*factoryGui);
        return;
    }
    if (const auto gate =
            guiService->OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER)) {
        gate->InvasionSetupFromMap(progress.strongholdData->strongholdId, strongholdEntityUniqueId,
                                   /*quickTravel=*/true, Time::LocalNow(), strongholdZonePosition, zoneId);
    }
}

}  // namespace brinehold
