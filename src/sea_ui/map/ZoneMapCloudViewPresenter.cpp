/*
 * Draws the cloud over one area of the chart and sends the command that opens the area. SetData
 * copies the ids and lock state from the area's info and derives from them which nodes show;
 * OnUnlock later acts on those copies. Init has to supply the services before a tap can have an
 * effect.
 */
#include "sea_ui/map/ZoneMapCloudViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/sea/ZoneBossData.h"
#include "sea_ui/map/ZoneBossTooltips.h"
#include "sea_ui/map/ZoneMapBossCloudViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapCloudViewPresenter);

void ZoneMapCloudViewPresenter::Awake() {
    unlockButton->onClick.Add(this, [this] { OnUnlock(); });
}

void ZoneMapCloudViewPresenter::Init(IGameServices& gameServices) {
    services = &gameServices;
}

Handle<ZoneMapBossCloudViewPresenter> ZoneMapCloudViewPresenter::BossCloud() const {
    // Inactive nodes are searched too, so the boss's view is found even under a node that SetData
    // has switched off.
    return GetNode().GetScriptInChildren<ZoneMapBossCloudViewPresenter>(/*includeInactive=*/true);
}

void ZoneMapCloudViewPresenter::SetData(const ZoneAreaInfo& zoneAreaInfo, Vector2 position, bool isLockedIconVisible,
                                        bool isNextToUnlock) {
    zoneId = zoneAreaInfo.ZoneLevelId;
    areaId = zoneAreaInfo.ZoneAreaId;
    lockState = zoneAreaInfo.LockState;
    unlockLevelText->SetText(std::to_string(zoneAreaInfo.UnlockPirateLevel));
    rectTransform().SetAnchoredPosition(position);

    lockedIcon->SetActive(isLockedIconVisible);
    lockedState->SetActive(lockState == ZoneAreaLockStateInfo::Locked);
    readyToUnlockState->SetActive(lockState == ZoneAreaLockStateInfo::ReadyToUnlock);
    // A boss shows only where the lock icon does, and then in exactly one of two states. With a
    // boss id, a visible lock and isNextToUnlock false, the inactive state is on and the active
    // one off.
    const bool boss = isLockedIconVisible && !zoneAreaInfo.ZoneBossId.empty();
    zoneBossState->SetActive(boss);
    zoneBossActiveState->SetActive(boss && isNextToUnlock);
    zoneBossInactiveState->SetActive(boss && !isNextToUnlock);

    // The icons and notes keep their earlier contents here, which stay out of sight because the
    // boss nodes were switched off above.
    if (zoneAreaInfo.ZoneBossId.empty()) {
        return;
    }
    if (const Ref<ZoneBossData> zoneBoss = dataProvider->GetZoneBossData(zoneAreaInfo.ZoneBossId)) {
        zoneBossActiveIcon->SetSprite(spriteAtlasService->GetSprite(zoneBoss->activeCloudIcon));
        zoneBossInactiveIcon->SetSprite(spriteAtlasService->GetSprite(zoneBoss->inactiveCloudIcon));
        zoneBossActiveTooltip->Setup(zoneBoss);
        zoneBossInactiveTooltip->Setup(zoneBoss->name, zoneBoss->inactiveDescription);
    }
}

void ZoneMapCloudViewPresenter::OnUnlock() {
    // The button calls this in whatever state the cloud is, so the lock state is tested here and
    // not left to the visible nodes.
    if (lockState != ZoneAreaLockStateInfo::ReadyToUnlock || !services) {
        return;
    }
    services->CommandService().ExecuteCommand(UnlockZoneAreaCommand(zoneId, areaId));
}

}  // namespace brinehold
