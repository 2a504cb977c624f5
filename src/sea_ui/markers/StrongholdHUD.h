#pragma once

#include <string>
#include <vector>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "sea_ui/markers/StrongholdProgress.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GUIService;
class IGameServices;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class SpriteAtlasService;
struct GameConfig;
struct StrongholdUpgradeData;

/// The marker over a stronghold at sea: the fort as the player's level has built it up, whether it is still to be
/// found, on its cooldown or has a new difficulty, and the button that sails in. Lingering beside it does the same.
class StrongholdHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    void TryEnterIsland();

    Child<Node> lockContainer{this, "lockContainer"};
    Child<Text> nameUnlocked{this, "nameUnlocked"};
    Child<Button> visitButton{this, "visitButton"};
    Child<Image> visitFill{this, "visitButton"};
    Child<Text> unlockLevel{this, "unlockLevel"};
    Child<Image> visitedIcon{this, "visitedIcon"};
    Child<Image> activeStateSprite{this, "activeStateSprite"};
    Child<Text> cooldownTime{this, "cooldownTime"};
    Child<Image> autoEntranceGauge{this, "autoEntranceGauge"};
    Child<Node> unvisitedState{this, "unvisitedState"};
    Child<Node> visitedState{this, "visitedState"};
    Child<Node> activeState{this, "activeState"};
    Child<Node> inactiveState{this, "inactiveState"};
    Child<Node> newDifficultyNotification{this, "newDifficultyNotification"};

    Ref<GameEntity> playerShip;
    bool entering = false;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;
    bool onCooldown = false;
    StrongholdProgress progress;
    std::vector<Ref<StrongholdUpgradeData>> strongholdUpgradeDatas;

protected:
    void Awake() override;

private:
    void EvaluateState();
    void DrawComponents();
    /// The fort's look for the player's level: the last upgrade reached that has a picture.
    std::string BuildingSprite(int pirateLevel) const;
    int PirateLevel();

    std::string shownBuildingSprite;
    ReachLook reach;
    Ref<GameConfig> gameConfig;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<IGameServices> services;
};

}  // namespace brinehold
