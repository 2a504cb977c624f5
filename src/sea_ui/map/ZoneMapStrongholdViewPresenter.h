#pragma once

#include <cstdint>
#include <string>

#include "app/base/values/FloatVector3.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/markers/StrongholdProgress.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GameEntity;
class GUIService;
class IGameDataProvider;
class IGameServices;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SpriteAtlasService;
struct IslandDetailsPanelTutorialEvent;
struct RuntimeZoneObjectData;
struct Sprite;

/// A stronghold on the chart of a zone: locked below the level of its first battle, a riddle until the ship has
/// sailed up to it, and afterwards its current difficulty, a new one to try or the time it still needs to rebuild. A
/// tap on a found stronghold opens its gate, with a free passage to it.
class ZoneMapStrongholdViewPresenter : public Script {
public:
    void Init(IGameServices& gameServices, IGameDataProvider& gameDataProvider);
    void SetData(const std::string& zoneLevelId, const std::string& islandObjectId, std::uint64_t entityUniqueId,
                 Vector2 position, FloatVector3 zonePosition);
    void OnSpawn() { GetNode().SetActive(true); }
    void OnDespawn();

    Child<Button> islandButton{this, "islandButton"};
    Child<Button> nameButton{this, "nameButton"};
    Child<Image> activeStateImage{this, "activeStateImage"};
    Child<Node> activeState{this, "activeState"};
    Child<Node> inactiveState{this, "inactiveState"};
    Child<Text> cooldownTime{this, "cooldownTime"};
    Child<Text> islandNameText{this, "islandNameText"};
    Child<Text> unlockLevel{this, "unlockLevel"};
    Child<Node> undiscoveredContainer{this, "undiscoveredContainer"};
    Child<Node> lockedContainer{this, "lockedContainer"};
    Child<Node> idleContainer{this, "idleContainer"};
    Child<Image> idleIcon{this, "idleIcon"};
    Child<Node> notificationContainer{this, "notificationContainer"};
    RectTransform& rectTransform() const { return *GetScript<RectTransform>(); }

    std::string zoneId;
    bool onCooldown = false;
    Ref<Sprite> activeStateSprite;
    std::uint64_t strongholdEntityUniqueId = 0;
    Ref<GameEntity> strongHoldEntity;
    Ref<RuntimeZoneObjectData> strongholdZoneObjectData;
    FloatVector3 strongholdZonePosition;
    StrongholdProgress progress;

private:
    void Awake() override;
    void Update() override;
    void OnIslandDetailsLock(const IslandDetailsPanelTutorialEvent& message);
    void EvaluateState();
    void UpdateStrongholdComponents();
    void OnTap();
    /// The seconds that the rebuilding still takes: the live timer at sea, the saved one elsewhere.
    float CooldownLeft() const;

    IGameServices* services = nullptr;
    IGameDataProvider* dataProvider = nullptr;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<RuntimeLevelDataService> levelDataService;
};

}  // namespace brinehold
