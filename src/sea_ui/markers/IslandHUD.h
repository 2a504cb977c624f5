#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/markers/MarkerEntry.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GameBackgroundCalculator;
class GUIService;
class IGameDataProvider;
class LevelLoaderSystem;
class MailBoxSystem;
class ResourceGeneratorService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class SpriteAtlasService;
struct GameConfig;
struct LevelDetailsData;

/// The marker over an island at sea. It shows whether the island is the player's, a stranger's or held by a tribe,
/// what waits there, and the level that opens it; its button lands the ship, and lingering beside the island with it
/// on the left lands it by itself.
class IslandHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;

    /// The tutorial switches it; while it is off, the button says so and the gauge stays empty.
    bool canEnterLevel() const { return canEnter; }
    void SetCanEnterLevel(bool value);

    void TryEnterIsland();
    /// Once per set-up.
    void LoadLevel();

    Child<Node> unlockContainer{this, "unlockContainer"};
    Child<Node> lockContainer{this, "lockContainer"};
    Child<Text> nameLocked{this, "nameLocked"};
    Child<Text> nameUnlocked{this, "nameUnlocked"};
    /// The plate behind the name, which would show as an empty blot over an island that was never visited.
    Child<Node> nameUnlockedPlate{this, "nameUnlockedPlate"};
    Child<Button> visitButton{this, "visitButton"};
    Child<Image> visitFill{this, "visitButton"};
    Child<Text> unlockLevel{this, "unlockLevel"};
    Child<Image> autoEntranceGauge{this, "autoEntranceGauge"};
    Child<Node> tapText{this, "tapText"};
    Child<Node> unvisitedState{this, "unvisitedState"};
    Child<Node> visitedState{this, "visitedState"};
    Child<Node> campState{this, "campState"};
    Child<Node> enemyFortState{this, "enemyFortState"};
    Child<Node> brokenFortState{this, "brokenFortState"};
    Child<Image> fortHolderImage{this, "fortHolderImage"};
    Child<Node> harvestNotification{this, "harvestNotification"};
    Child<Node> callToActionNotification{this, "callToActionNotification"};

    bool entering = false;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;
    bool hasUnlockedIsland = false;
    Ref<LevelDetailsData> islandLevelDetails;
    Ref<GameEntity> playerShip;

protected:
    void Awake() override;

private:
    void ShowOwnIsland(bool isCamp, bool autoInvaded);
    /// The ring round the button, and the button's word.
    void DrawGauge();
    void ShowForeignIsland(bool isCamp, bool invaded, bool autoInvaded);
    void OpenFort();

    bool canEnter = true;
    /// The button says "Landing" rather than "Land" while the ring fills.
    bool saysLanding = false;
    ReachLook reach;
    Ref<GameConfig> gameConfig;
    Injected<DataProviderSystem> dataProvider;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<RuntimeLevelDataService> levelDataService;
    Injected<ResourceGeneratorService> resourceGenerators;
    Injected<GameBackgroundCalculator> backgroundCalculator;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
};

}  // namespace brinehold
