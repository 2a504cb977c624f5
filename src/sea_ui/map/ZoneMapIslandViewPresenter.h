/*
 * Declares the view of one island on the chart, with the nodes for its states and badges and the
 * data they are drawn from. The owner calls Init, then SetData, and may call Refresh again
 * whenever the saved progress has changed. Between those calls the view works from its stored ids,
 * level details and attack flag, which the tap handlers and Update share. OnDespawn ends what Init
 * began.
 */
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

// Names are enough here, because the class holds these types only through pointers, references,
// Ref and Injected; the source file includes those it uses.
class DataProviderSystem;
class FactoryGUI;
class GameBackgroundCalculator;
class GUIService;
class IGameDataProvider;
class IGameServices;
class ResourceGeneratorService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SpriteAtlasService;
class TutorialService;
struct IslandDetailsPanelTutorialEvent;
struct LevelDetailsData;

/// An island on the chart of a zone, other than the camp. It looks like the player's own island, a stranger's, or a
/// fort that a tribe holds, with the badges of what waits there; a tap opens the island's details or the fort's battle.
class ZoneMapIslandViewPresenter : public Script {
public:
    // Subscribes to the broker as well as storing the services, so each call needs its own
    // OnDespawn.
    void Init(IGameServices& gameServices, IGameDataProvider& gameDataProvider);
    void SetData(const std::string& zoneLevelId, const std::string& islandObjectId, Vector2 position);
    // Redraws from the ids and level that SetData stored, so it needs no arguments; an island
    // without a level is hidden.
    void Refresh();
    // Only makes the node active. The subscription that OnDespawn ended comes back with Init, not
    // with this.
    void OnSpawn() { GetNode().SetActive(true); }
    const std::string& IslandObjectId() const { return islandObjectId; }
    void OnDespawn();

    Child<Button> visitedButton{this, "visitedButton"};
    Child<Button> unvisitedButton{this, "unvisitedButton"};
    Child<Button> enemyIslandButton{this, "enemyIslandButton"};
    // Has no action of its own; it clicks whichever of the three picture buttons is active.
    Child<Button> nameButton{this, "nameButton"};
    Child<Text> islandNameText{this, "islandNameText"};
    Child<Node> unvisitedState{this, "unvisitedState"};
    Child<Image> unvisitedStateImage{this, "unvisitedStateImage"};
    Child<Node> unvisitedLockedState{this, "unvisitedLockedState"};
    Child<Text> unvisitedLockedLevelText{this, "unvisitedLockedLevelText"};
    // Shown for the player's own island and for an enemy fort alike; enemyFortState tells the two
    // apart.
    Child<Node> visitedState{this, "visitedState"};
    Child<Image> visitedStateImage{this, "visitedStateImage"};
    Child<Node> enemyFortState{this, "enemyFortState"};
    Child<Node> enemyFortLockedState{this, "enemyFortLockedState"};
    Child<Text> enemyFortLockedLevelText{this, "enemyFortLockedLevelText"};
    // Hidden while the fort is locked, even though its sprite may already be set.
    Child<Image> fortHolderImage{this, "fortHolderImage"};
    Child<Node> brokenFortState{this, "brokenFortState"};
    // Its parent node is the balloon that a tap opens and closes, so moving this text in the
    // template changes what gets toggled.
    Child<Text> brokenFortTimerText{this, "brokenFortTimerText"};
    Child<Node> harvestNotification{this, "harvestNotification"};
    Child<Node> callToActionNotification{this, "callToActionNotification"};
    Child<Node> quickTravelNotification{this, "quickTravelNotification"};
    Child<Node> woodDecoration{this, "woodDecoration"};
    Child<Node> clothDecoration{this, "clothDecoration"};
    Child<Node> ropeDecoration{this, "ropeDecoration"};
    Child<Node> ironDecoration{this, "ironDecoration"};
    Child<Node> toolDecoration{this, "toolDecoration"};
    Child<Node> saltDecoration{this, "saltDecoration"};
    Child<Node> wheatDecoration{this, "wheatDecoration"};
    RectTransform& rectTransform() const { return *GetScript<RectTransform>(); }

    std::string zoneId;
    std::string islandObjectId;
    // Null before SetData and for an object without a level; the code that can be reached in that
    // state tests it first.
    Ref<LevelDetailsData> islandLevelDetails;
    // A copy of whether AutoInvasionLeft found an entry at the last Refresh, not a live answer.
    bool isAutoInvaded = false;

private:
    void Awake() override;
    void Update() override;
    void OnIslandDetailsLock(const IslandDetailsPanelTutorialEvent& message);
    // Both Show methods read islandLevelDetails untested, so Refresh calls them only after its own
    // null check.
    void ShowEnemyOrStranger(bool invaded);
    void ShowOwn();
    void OnVisited();
    void OnUnvisited();
    void OnEnemy();
    int PirateLevel();
    /// Seconds left of the tribe's own attack on the island, when one is on its way.
    const float* AutoInvasionLeft();

    // Both pointers are borrowed from the caller of Init and must outlive their use here;
    // OnDespawn does not clear them.
    IGameServices* services = nullptr;
    IGameDataProvider* dataProvider = nullptr;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<RuntimeLevelDataService> levelDataService;
    Injected<ResourceGeneratorService> resourceGenerators;
    Injected<GameBackgroundCalculator> backgroundCalculator;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
