#pragma once

#include <string>

#include "commands/logic/levels/IZoneLogic.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class IGameServices;
class SpriteAtlasService;
class ZoneBossActiveTooltipViewPresenter;
class ZoneBossInactiveTooltipViewPresenter;
class ZoneMapBossCloudViewPresenter;

/// The cloud over an area of the chart that the player has not opened yet. It shows the pirate level that opens it and,
/// for the next few areas, its lock and its boss; once the level is reached a tap lifts it.
class ZoneMapCloudViewPresenter : public Script {
public:
    void Init(IGameServices& gameServices);
    void SetData(const ZoneAreaInfo& zoneAreaInfo, Vector2 position, bool isLockedIconVisible, bool isNextToUnlock);
    void OnUnlock();
    void OnSpawn() { GetNode().SetActive(true); }
    void OnDespawn() { GetNode().SetActive(false); }
    /// Its boss's view, when the template has one.
    Handle<ZoneMapBossCloudViewPresenter> BossCloud() const;

    Child<Button> unlockButton{this, "unlockButton"};
    Child<Node> lockedState{this, "lockedState"};
    Child<Node> lockedIcon{this, "lockedIcon"};
    Child<Node> readyToUnlockState{this, "readyToUnlockState"};
    Child<Text> unlockLevelText{this, "unlockLevelText"};
    Child<Node> zoneBossState{this, "zoneBossState"};
    Child<Node> zoneBossActiveState{this, "zoneBossActiveState"};
    Child<Node> zoneBossInactiveState{this, "zoneBossInactiveState"};
    Child<Image> zoneBossActiveIcon{this, "zoneBossActiveIcon"};
    Child<Image> zoneBossInactiveIcon{this, "zoneBossInactiveIcon"};
    Child<ZoneBossActiveTooltipViewPresenter> zoneBossActiveTooltip{this, "zoneBossActiveTooltip"};
    Child<ZoneBossInactiveTooltipViewPresenter> zoneBossInactiveTooltip{this, "zoneBossInactiveTooltip"};
    RectTransform& rectTransform() const { return *GetScript<RectTransform>(); }

    ZoneAreaLockStateInfo lockState = ZoneAreaLockStateInfo::Locked;
    std::string zoneId;
    std::string areaId;

private:
    void Awake() override;

    IGameServices* services = nullptr;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
