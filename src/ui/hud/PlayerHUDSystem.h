#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/hud/HudFigures.h"

namespace brinehold {

class DataBindingService;
class DataProviderSystem;
class GUIButtonView;
class GUIPanelView;
class GUIService;
class GameEntity;
class GridEntityInfoViewPresenter;
class GridLevelObjectsLoaderSystem;
class HUD_Service;
class IGameDataProvider;
class IGameServices;
class LevelLoaderSystem;
class MailBoxSystem;
class Node;
class PvpButtonViewPresenter;
class PvpService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class ShopItemPanelSystem;
class SpriteAtlasService;
class TutorialService;
struct LevelDetailsData;
struct StrongholdEnterEvent;
struct StrongholdUnlockedEvent;
struct ZoneAreaUnlockedEvent;

/// Runs the HUD of islands and decks: its buttons, its figures and dots, and the card of the tapped object. It also
/// chooses the state of the interface for each level that loads, and opens the screens of a stronghold.
class PlayerHUDSystem : public IInitializeSystem,
                        public IExecuteSystem,
                        public ITearDownSystem,
                        public IEventListener<int>,
                        public IEventListener<Variant>,
                        public IEventListener<Ref<GameEntity>>,
                        public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

    /// Puts a dot on the map button while the map has news.
    void MapIconNotificationCheck();
    /// Travels to the camp island, as its button on the HUD does.
    void LoadCampLevel() { GoToCamp(); }

    void Receive(const std::string& eventId, const int& pirateLevel) override;
    void Receive(const std::string& eventId, const Variant& nothing) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

private:
    void WireButtons(const GUIPanelView& hud);
    void Subscribe();

    void SetupLevel(const LevelDetailsData& level);
    void SetupCampButtons(const LevelDetailsData& level);
    bool HasUnseenBattleLogs();
    bool CameFromShip();
    bool CanReturnToIsland(const std::string& fromLevelId);

    void SetSail();
    void GoToCamp();
    void ExitCamp();
    void OpenWorldMap();
    void OnOpenPvpPanel();
    void OpenInventory();
    void OpenCrewSelectionPanel();

    void ShowInformationCard(const Ref<GameEntity>& entity);
    void HideInformationCard();
    /// An object's own card that names or explains it says there what the card at the foot would, and the foot's
    /// card gives way to it: for an object with a card of its own it waits until the finger has lifted, and shows
    /// only if no such card came.
    void GiveInformationCardWayToTheObjectsOwn();
    bool ObjectsCardSaysWhatTheFootDoes() const;
    /// The island's name steps aside while an object's card is open, as the card may stand where it is, and while it
    /// would cover what floats over an object of the island, such as the level that a fog bank wants.
    void KeepIslandNameClearOfCards();
    bool IslandNameLiesOverAHud();
    void KeepInformationCardClearOfLessons();
    void CheckDepotButtonTutorial();

    void OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent& message);
    void OnStrongholdUnlocked(const StrongholdUnlockedEvent& message);
    void OnDiscoveryClosed(const StrongholdUnlockedEvent& message);
    void OnStrongholdEnter(const StrongholdEnterEvent& message);

    Injected<GUIService> guiService;
    Injected<DataBindingService> dataBinding;
    Injected<DataProviderSystem> dataProvider;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<IGameServices> gameServices;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<TutorialService> tutorialService;
    Injected<ShopItemPanelSystem> shop;
    Injected<LevelLoaderSystem> levelLoader;
    Injected<SceneSystem> sceneSystem;
    Injected<GridLevelObjectsLoaderSystem> gridLevelObjectsLoader;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<HUD_Service> hudService;
    Injected<PvpService> pvpService;
    Injected<SpriteAtlasService> spriteAtlasService;

    HudFigures figures;
    Handle<GUIButtonView> campButton;
    Handle<GUIButtonView> exitButton;
    Handle<PvpButtonViewPresenter> pvpButtonViewPresenter;
    Handle<GridEntityInfoViewPresenter> gridEntityInfoView;
    Handle<Node> islandName;
    /// Where the card at the foot stands in its wait for the tapped object's own card.
    enum class FootCard { PutAway, WaitsForTheFinger, Shown, GaveWay };
    FootCard footCard = FootCard::PutAway;
    Ref<GameEntity> footObject;
    std::string footName;
    std::string footDescription;
    /// Frames since the finger lifted, while the card waits for it.
    int framesUntouched = 0;
    /// Set while the name is hidden for a card, so that a name the player has not unlocked yet stays hidden.
    bool islandNameHiddenForCard = false;
    /// Of the wait for one discovery popup, so that the next does not open this stronghold again.
    Lifetime discovery;
};

}  // namespace brinehold
