/*
 * Runs the level HUD: wires its buttons, switches the interface to suit the level being loaded,
 * and keeps the information card and the island's name clear of other things on screen.
 * `Initialize` finds the views and subscribes; after that, events arrive through the `Receive`
 * overloads and the broker's handlers, while `Execute` settles what depends on the frame. The card
 * at the foot of the screen follows `footCard`, which taps set and the frame steps move on. A
 * discovered stronghold stops game time until its popup closes.
 */
#include "ui/hud/PlayerHUDSystem.h"

#include <algorithm>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/ViewIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureService.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/DepotData.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpButtonViewPresenter.h"
#include "online_ui/pvp/PvpPanelViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/core/Lists.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "progression/tutorial/TutorialService.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "sea_ui/strongholds/StrongholdDiscoveryViewPresenter.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/hud/GridEntityInfoViewPresenter.h"
#include "ui/hud/ObjectTexts.h"
#include "ui/inventory/InventoryViewPresenter.h"
#include "ui/panel_ids/black_market_information_panel.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/interaction_blocker_panel.h"
#include "ui/panel_ids/inventory_panel.h"
#include "ui/panel_ids/island_claimed_overlay.h"
#include "ui/panel_ids/island_discovery_overlay.h"
#include "ui/panel_ids/level_hud.h"
#include "ui/panel_ids/loading_state_map.h"
#include "ui/panel_ids/management_panel.h"
#include "ui/panel_ids/pirate_levelUp_dialog.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/panel_ids/pvp_panel.h"
#include "ui/panel_ids/quest_panel.h"
#include "ui/panel_ids/stronghold_discovery_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"
#include "ui/widgets/TimedCloseView.h"

namespace brinehold {

namespace {

// Looked up in the player's `enabledUI`; the camp and exit buttons stay off until it is listed
// there.
constexpr char CampButtonUiId[] = "level_hud.camp_island";
constexpr char DepotTutorialId[] = "depot_manage";
constexpr char DepotButtonTrigger[] = "depotManagmentButtonUnlock";
/// Long enough for the cover to be drawn before the map is built.
constexpr float WorldMapDelay = 0.05f;

/// Empty for a level that is not at sea.
std::string SeaStateOf(const LevelDetailsData& level) {
    // The first flag that is set decides, so a level with both `isZone` and `isPvp` gets the zone
    // interface. Islands and ships do not come here, as the caller deals with them first.
    if (level.isZone) {
        return Constants::GUI_STATE_ID_ZONE_UI;
    }
    if (level.isArena) {
        return Constants::GUI_STATE_ID_FORT_ARENA_UI;
    }
    if (level.isSkirmish) {
        return Constants::GUI_STATE_ID_SKIRMISH_STATE;
    }
    if (level.isPvp) {
        return Constants::GUI_STATE_ID_PVP_STATE;
    }
    return level.isFleetInvasion ? Constants::GUI_STATE_ID_FLEET_INVASION_STATE : "";
}

bool HasNews(const ZoneAreaInfo& area) {
    return area.LockState == ZoneAreaLockStateInfo::ReadyToUnlock ||
           area.ConqueredState == ZoneConqueredStateInfo::ConqueredNotViewed;
}

/// Whether a tap raises a card of the object's own over it; some objects keep the same badge whether tapped or not.
bool HasACardOfItsOwn(const GameEntity& entity) {
    // Tests `HudsData` before it is dereferenced below; an object without it has no card to wait
    // for.
    if (!entity.hasObjectHUD() || !entity.objectHUD().HudsData || !entity.objectHUD().CanShowSelected) {
        return false;
    }
    const SceneObjectHUDData& huds = *entity.objectHUD().HudsData;
    return !huds.selectedHUD.empty() && huds.selectedHUD != huds.idleHUD;
}

}  // namespace

void PlayerHUDSystem::Initialize() {
    const Handle<GUIPanelView> hud = guiService->GetPanelView(Constants::PANEL_ID_LEVEL_HUD);
    // Also fills `campButton` and `exitButton`, which `SetupCampButtons` needs when a level loads.
    WireButtons(*hud);
    pvpButtonViewPresenter =
        hud->GetView(Constants::GUI_VIEW_ID_OPEN_PVP_PANEL_BUTTON)->GetScript<PvpButtonViewPresenter>();
    gridEntityInfoView = hud->GetView(Constants::GUI_VIEW_ID_INFORMATION_UI)->GetScript<GridEntityInfoViewPresenter>();
    gridEntityInfoView->SetActive(false);
    // The hidden card, `PutAway` and the empty `footObject` go together, as in
    // `HideInformationCard`.
    footCard = FootCard::PutAway;
    footObject = nullptr;
    const Handle<Script> nameView = hud->GetView(Constants::GUI_VIEW_ID_ISLAND_NAME);
    // A HUD without a name view leaves this null, and `KeepIslandNameClearOfCards` then does
    // nothing.
    islandName = nameView ? &nameView->GetNode() : nullptr;
    islandNameHiddenForCard = false;
    guiService->OpenPanelView(Constants::PANEL_ID_PIRATE_LEVEL_HUD);
    guiService->GetPanelView(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG)->SetActive(false);

    Subscribe();
    // Makes the next `Execute` write every figure, changed or not.
    figures.Reset();
    MapIconNotificationCheck();
}

void PlayerHUDSystem::Execute() {
    figures.Update();
    KeepIslandNameClearOfCards();
    // Comes before the next step, so that a card put away for a lesson is not brought up again in
    // the same frame.
    KeepInformationCardClearOfLessons();
    GiveInformationCardWayToTheObjectsOwn();
}

/// Marlow's words sit at the bottom of the screen, where the card is: the card would peek out under them.
void PlayerHUDSystem::KeepInformationCardClearOfLessons() {
    // A card still waiting for the finger is dropped too; otherwise it would come up under the
    // words as the finger lifts.
    if (gridEntityInfoView && footCard != FootCard::PutAway && tutorialService->IsSpeaking()) {
        HideInformationCard();
    }
}

// Moves the card on by one state. From `WaitsForTheFinger` it goes to `Shown`, or to `GaveWay` if
// the object's own card tells the same; from `Shown` it can still go to `GaveWay`. The other
// states are left alone here, so a card that gave way does not return by itself.
void PlayerHUDSystem::GiveInformationCardWayToTheObjectsOwn() {
    if (!gridEntityInfoView || (footCard != FootCard::WaitsForTheFinger && footCard != FootCard::Shown)) {
        return;
    }
    // A held object's card counts too: it names and explains the object as the foot's does.
    if (ObjectsCardSaysWhatTheFootDoes()) {
        gridEntityInfoView->SetActive(false);
        footCard = FootCard::GaveWay;
        return;
    }
    if (footCard != FootCard::WaitsForTheFinger) {
        return;
    }
    // The object's card comes as the finger lifts.
    constexpr int FramesForTheCard = 1;
    // Counts frames in a row without a touch; a touch starts it again at 0. In the first free
    // frame it goes from 0 to 1, which meets the limit and shows the card. The test above has had
    // its turn by then, so an object's card that is already up wins.
    framesUntouched = GestureService::DetectAnyTouch() ? 0 : framesUntouched + 1;
    if (framesUntouched >= FramesForTheCard) {
        gridEntityInfoView->SetActive(true);
        footCard = FootCard::Shown;
    }
}

bool PlayerHUDSystem::ObjectsCardSaysWhatTheFootDoes() const {
    // Asked first, so that the card is looked up only while it shows.
    if (!hudService->ShowsCardOf(footObject)) {
        return false;
    }
    // A card that names the object, or says what it is good for, tells what the foot's would; one that only shows a
    // figure, such as what a plant yields, leaves the foot's words to be read.
    const Handle<HUD_Object> card = hudService->GetHUD(footObject);
    // Needs an exact match with the name or description saved at the tap, so a label that merely
    // contains the name does not count. Empty labels are skipped, or they would match an object
    // whose description is empty.
    return std::ranges::any_of(card->Container->GetScriptsInChildren<Text>(), [&](const Handle<Text>& text) {
        const std::string& said = text->GetText();
        return !said.empty() && (said == footName || said == footDescription);
    });
}

// Relies on the caller having checked `islandName`. It compares rectangles in world space, which
// works for nodes under different parents.
bool PlayerHUDSystem::IslandNameLiesOverAHud() {
    const Handle<RectTransform> nameRect = islandName->GetScript<RectTransform>();
    const Handle<Node> huds = guiService->ContextHudLayer;
    if (!nameRect || !huds) {
        return false;
    }
    const Rect name = nameRect->WorldRect();
    for (const Handle<Node>& hud : huds->Children()) {
        // A HUD counts only while both it and its `Container` are active in the hierarchy, so a
        // hidden one does not push the name away.
        const Handle<Node> shown = hud && hud->ActiveInHierarchy() ? hud->Find("Container") : nullptr;
        const Handle<RectTransform> rect =
            shown && shown->ActiveInHierarchy() ? shown->GetScript<RectTransform>() : nullptr;
        if (rect && rect->WorldRect().Overlaps(name)) {
            return true;
        }
    }
    return false;
}

void PlayerHUDSystem::KeepIslandNameClearOfCards() {
    if (!islandName) {
        return;
    }
    // The overlays that greet a new island and claim one say its name larger over the same place; and what floats
    // over the island there, such as the level a fog bank wants, matters more than its name.
    const bool covered = hudService->ShowsCard() || guiService->IsPanelOpen(Constants::PANEL_ID_ISLAND_DISCOVERY) ||
                         guiService->IsPanelOpen(Constants::PANEL_ID_ISLAND_CLAIMED) || IslandNameLiesOverAHud();
    // The flag records that the name was hidden here. Only then is it shown again, so a name that
    // something else switched off stays off. Acting on a change alone also avoids a `SetActive` in
    // every frame.
    if (covered && !islandNameHiddenForCard && islandName->ActiveSelf()) {
        islandName->SetActive(false);
        islandNameHiddenForCard = true;
    } else if (!covered && islandNameHiddenForCard) {
        islandName->SetActive(true);
        islandNameHiddenForCard = false;
    }
}

// Has to match `Subscribe`: one line for each type of payload, however many events use it, and one
// for the broker. The popup's callback is registered under `discovery` instead of this system, so
// it needs a line of its own.
void PlayerHUDSystem::TearDown() {
    EventDispatcherService<int>::Unsubscribe(this);
    EventDispatcherService<Variant>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    gameServices->MessageBrokerService().UnsubscribeAll(this);
    discovery.Renew();
}

void PlayerHUDSystem::MapIconNotificationCheck() {
    IZoneDataProvider& zones = gameDataProvider->ZoneDataProvider();
    // Looks at the areas of the current zone alone; the invasion icon is a flag of the player's
    // and counts whatever the zone.
    const bool hasNews = Lists::Any(zones.GetZoneAreaInfoList(zones.CurrentZoneId()), HasNews) ||
                         playerService->GetRuntimePlayerData()->showTribeConvoyInvasionNotificationIcon;
    dataBinding->AddData(Constants::DATABINDING_SHOW_MAP_NOTIFICATION, hasNews);
}

// Serves the level-up event. The depot check reads the level from the progression record and not
// from the payload, so the record must hold the new level by the time the event is sent.
void PlayerHUDSystem::Receive(const std::string&, const int&) {
    MapIconNotificationCheck();
    CheckDepotButtonTutorial();
}

void PlayerHUDSystem::Receive(const std::string&, const Variant&) {
    HideInformationCard();
}

void PlayerHUDSystem::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    // A reload destroys the panels before this system hears of it.
    if (!gridEntityInfoView || !entity || !entity->hasObjectData()) {
        return;
    }
    if (eventId == Constants::EVENT_ENTITY_TAP_DOWN) {
        ShowInformationCard(entity);
    } else if (entity->objectId() == gridEntityInfoView->ObjectId) {
        HideInformationCard();
    }
}

void PlayerHUDSystem::Receive(const std::string&, const std::string& levelId) {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    if (!level) {
        return;
    }
    // Islands and ships share the level HUD. A level with none of the flags that `SeaStateOf`
    // knows leaves the interface as it is.
    if (level->isIsland || level->isShip) {
        SetupLevel(*level);
    } else if (const std::string state = SeaStateOf(*level); !state.empty()) {
        guiService->ChangeState(state);
    }
}

void PlayerHUDSystem::WireButtons(const GUIPanelView& hud) {
    // Returns the view so that the two camp buttons can be kept for `SetupCampButtons`. The
    // listener is added without `reset`, so it does not replace the button's others.
    const auto wire = [&](const char* viewId, Action<> action) {
        const Handle<GUIButtonView> view = hud.GetView<GUIButtonView>(viewId);
        view->AddListener(this, std::move(action));
        return view;
    };
    wire(Constants::GUI_VIEW_ID_GOTO_ZONE_BUTTON, [this] { SetSail(); });
    wire(Constants::GUI_VIEW_ID_SHOP_ITEM_BUTTON, [this] { shop->ShowItemPanel(); });
    wire(Constants::GUI_VIEW_ID_OPEN_WORLD_MAP_BUTTON, [this] { OpenWorldMap(); });
    wire(Constants::GUI_VIEW_ID_OPEN_CHAPTER_PANEL_BUTTON,
         [this] { guiService->OpenPanelView(Constants::PANEL_QUEST_PANEL); });
    wire(Constants::GUI_VIEW_ID_OPEN_PVP_PANEL_BUTTON, [this] { OnOpenPvpPanel(); });
    wire(Constants::GUI_VIEW_ID_OPEN_INVENTORY_BUTTON, [this] { OpenInventory(); });
    wire(Constants::GUI_VIEW_ID_OPEN_CREW_SELECTION_BUTTON, [this] { OpenCrewSelectionPanel(); });
    wire(Constants::GUI_VIEW_ID_OPEN_REPUTATION_INFO_BUTTON,
         [this] { guiService->OpenPanelView(Constants::PANEL_ID_BLACK_INFO); });
    campButton = wire(Constants::GUI_VIEW_ID_OPEN_CAMP_ISLAND_BUTTON, [this] { GoToCamp(); });
    exitButton = wire(Constants::GUI_VIEW_ID_EXIT_CAMP_BUTTON, [this] { ExitCamp(); });
}

// The type of the payload picks the `Receive` overload, and only the one for entities looks at the
// event's id. A second event with a `std::string`, `int` or `Variant` payload would therefore run
// the same handler as the first, unless that handler learns to tell them apart.
void PlayerHUDSystem::Subscribe() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_TAP_DOWN);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DESTRUCTION);
    EventDispatcherService<Variant>::Subscribe(this, Constants::EVENT_ENTITY_TAP_NOTHING);
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);

    // Here the handler's parameter tells which message it is for.
    IMessageBrokerService& broker = gameServices->MessageBrokerService();
    broker.Subscribe(this, &PlayerHUDSystem::OnZoneAreaUnlocked);
    broker.Subscribe(this, &PlayerHUDSystem::OnStrongholdUnlocked);
    broker.Subscribe(this, &PlayerHUDSystem::OnStrongholdEnter);
}

void PlayerHUDSystem::SetupLevel(const LevelDetailsData& level) {
    // The figures are written again for the new level, even those that have not changed.
    figures.Reset();
    dataBinding->AddData(Constants::DATABINDING_ISLAND_NAME, Localization::Translate("Islands/" + level.id));
    dataBinding->AddData(Constants::DATABINDING_NEW_COLLECTED_ITEMS, false);
    dataBinding->AddData(Constants::DATABINDING_SHOW_PVP_NOTIF, HasUnseenBattleLogs());
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/!tutorialService->IsTutorialActive());
    SetupCampButtons(level);
    pvpButtonViewPresenter->Setup();
}

void PlayerHUDSystem::SetupCampButtons(const LevelDetailsData& level) {
    const bool isCamp = level.id == Constants::CAMP_LEVEL_ID;
    const bool campEnabled = Lists::Contains(playerService->GetRuntimePlayerData()->enabledUI, CampButtonUiId);
    dataBinding->AddData(Constants::DATABINDING_LEVEL_HUD_STATE, isCamp ? "camp" : "level");
    // The camp button and its dot are set only away from the camp; inside it they are left as they
    // were.
    if (!isCamp) {
        const bool hasNews = gridLevelObjectsLoader->DidAnyTimerCompleteForLevel(Constants::CAMP_LEVEL_ID) ||
                             mailBoxSystem->HasUnreadMessages();
        dataBinding->AddData(Constants::DATABINDING_CAMP_NOTIFICATION_ENABLE, hasNews);
        campButton->SetActive(campEnabled);
    }
    // Must agree with `ExitCamp`: the ship comes first, and otherwise the last island has to be
    // fit to return to. With neither, the button stays hidden, because the tap itself does not
    // check the island.
    exitButton->SetActive(isCamp && campEnabled && (CameFromShip() || CanReturnToIsland(level.id)));
}

bool PlayerHUDSystem::HasUnseenBattleLogs() {
    const std::string& cursor = pvpService->currentBattleLogCacheableCursor;
    // Any difference from the saved cursor counts as unseen, since the two are compared for
    // equality and not for order. Without a current cursor there is nothing to announce.
    return !cursor.empty() && cursor != playerService->GetRuntimePlayerData()->pvpBattleLogsCacheableCursor;
}

bool PlayerHUDSystem::CameFromShip() {
    const auto previous = dataProvider->GetLevelDetailsData(playerService->GetRuntimePlayerData()->previousLevelId);
    // The previous level may have no record, and then the answer is no.
    return previous && previous->isShip;
}

bool PlayerHUDSystem::CanReturnToIsland(const std::string& fromLevelId) {
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    const std::string& island = player->previousIslandLevelId;
    // The island must differ from the level being left, have been visited and not be invaded. One
    // that was visited but is listed in `tribesInvadedIslands` gives false.
    return island != fromLevelId &&
           Lists::Contains(progressionService->GetRuntimeProgressionData()->visitedIslands, island) &&
           !player->tribesInvadedIslands.contains(island);
}

void PlayerHUDSystem::SetSail() {
    levelLoader->LoadLevelWithLoadingScreen(playerService->GetRuntimePlayerData()->currentZoneLevelId);
}

void PlayerHUDSystem::GoToCamp() {
    dataBinding->AddData(Constants::DATABINDING_CAMP_BACK_ENABLE, true);
    levelLoader->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID);
}

void PlayerHUDSystem::ExitCamp() {
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    // Decided at the tap, from the player's record as it is then.
    levelLoader->LoadLevelWithLoadingScreen(CameFromShip() ? player->currentShipLevelId
                                                           : player->previousIslandLevelId);
}

void PlayerHUDSystem::OpenWorldMap() {
    // An attack on the ship ends the call here, before the state changes or HUDs are removed.
    if (sceneSystem->IsPlayerShipUnderAttack()) {
        guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
            ->SetData(ScriptLocalization::General::UnderAttack());
        return;
    }
    // The order is the loading state, then the removal of the objects' HUDs, then the map's state,
    // which the delayed call sets after this function has returned.
    guiService->ChangeState(Constants::PANEL_ID_LOADING_MAP_STATE);
    constexpr Matcher WithHud = GameMatcher::AllOf(GameMatcher::ObjectHUD);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(WithHud)) {
        hudService->RemoveHUD(entity);
    }
    GameUtils::DelayedCall(this, WorldMapDelay,
                           [this] { guiService->ChangeState(Constants::GUI_STATE_ID_WORLD_PANEL); });
}

void PlayerHUDSystem::OnOpenPvpPanel() {
    guiService->OpenPanelView<PvpPanelViewPresenter>(Constants::PANEL_PVP_PANEL)->Setup();
}

void PlayerHUDSystem::OpenInventory() {
    guiService->OpenPanelView<InventoryViewPresenter>(Constants::PANEL_ID_INVENTORY_PANEL)->Setup();
}

void PlayerHUDSystem::OpenCrewSelectionPanel() {
    guiService->ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
    guiService->GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)
        ->Setup(/*reopenPreviousState=*/false, "", ManagementTabState::unspecified);
}

void PlayerHUDSystem::ShowInformationCard(const Ref<GameEntity>& entity) {
    // Stays null for an entity off the grid or one whose id has no record, and the card is then
    // put away.
    const Ref<GridObjectData> object =
        entity->hasGrid() ? dataProvider->GetGridObjectData(entity->objectId()) : nullptr;
    if (object) {
        // Done before the lesson is checked, so `ObjectId` follows the tap even when the card is
        // kept back.
        gridEntityInfoView->SetData(object, *spriteAtlasService);
    }
    if (!object || tutorialService->IsSpeaking()) {
        HideInformationCard();
        return;
    }
    footObject = entity;
    // Built by the same functions as the card's own texts, so `ObjectsCardSaysWhatTheFootDoes`
    // compares exactly what the card would say.
    footName = GetObjectName(object);
    footDescription = GetObjectDescription(object);
    // An object that can raise its own card makes the foot's wait: it stays hidden while the
    // finger is down, and the frames after decide between the two. For other objects the foot's
    // card shows at once.
    if (HasACardOfItsOwn(*entity)) {
        gridEntityInfoView->SetActive(false);
        footCard = FootCard::WaitsForTheFinger;
        framesUntouched = 0;
    } else {
        gridEntityInfoView->SetActive(true);
        footCard = FootCard::Shown;
    }
}

void PlayerHUDSystem::HideInformationCard() {
    gridEntityInfoView->SetActive(false);
    // Keeps the frame steps from showing the card again until another object is tapped.
    footCard = FootCard::PutAway;
    footObject = nullptr;
}

// Runs at a pirate level-up, and an early return leaves the matter to a later one. It takes a
// depot in the scene, the configured level and at least one slot: 0 slots from the depot's level
// and 1 extra make 1, which is enough.
void PlayerHUDSystem::CheckDepotButtonTutorial() {
    if (dataProvider->IsTutorialComplete(DepotTutorialId)) {
        return;
    }
    const Ref<GameEntity> depot = sceneSystem->GetEntityWithTypeId(Constants::DEPOT_TYPE_ID);
    if (!depot || !depot->hasDepot() || !depot->hasObjectData()) {
        return;
    }
    const int pirateLevel = progressionService->GetRuntimeProgressionData()->pirateLevel;
    if (pirateLevel < dataProvider->GetGameConfig()->pirateLevelDepotButtonUnlock) {
        return;
    }
    const Ref<DepotData> depotData = dataProvider->GetDepotData(depot->objectData().level);
    if (depotData && depotData->SlotAmounts + depot->depot().ExtraSlotsUnlocked > 0) {
        tutorialService->Notify(DepotButtonTrigger);
    }
}

void PlayerHUDSystem::OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent&) {
    MapIconNotificationCheck();
}

void PlayerHUDSystem::OnStrongholdUnlocked(const StrongholdUnlockedEvent& message) {
    // The blocker and the stopped clock both last until `OnDiscoveryClosed`, so each way of
    // closing the popup has to lead there.
    guiService->OpenPanelView(Constants::PANEL_ID_INTERACTION_BLOCKER);
    const auto popup =
        guiService->OpenPanelView<StrongholdDiscoveryViewPresenter>(Constants::PANEL_ID_STRONGHOLD_DISCOVERY);
    popup->SetData(message.StrongHoldData->strongholdId);
    GameTimeSystem::Stop();

    discovery.Renew();
    // The message is captured by value, because the reference is good only for this call while the
    // popup stays open after it.
    popup->GetScript<TimedCloseView>()->OnHideView.Add(discovery, [this, message] { OnDiscoveryClosed(message); });
}

void PlayerHUDSystem::OnDiscoveryClosed(const StrongholdUnlockedEvent& message) {
    discovery.Renew();
    // Comes before the check on the interface, so that time runs again even when the popup went
    // with a reload.
    GameTimeSystem::Resume();
    // The popup also goes when a reload destroys the interface.
    if (!gridEntityInfoView) {
        return;
    }
    guiService->ClosePanelView(Constants::PANEL_ID_INTERACTION_BLOCKER);
    // Sent before the event below, so that a tutorial which starts at once is already active when
    // `OnStrongholdEnter` asks.
    tutorialService->Notify(message.StrongHoldData->onDiscoverTutorialTrigger);
    // This system listens to the event itself, and `OnStrongholdEnter` opens the battle screen.
    gameServices->MessageBrokerService().Publish(StrongholdEnterEvent{
        .StrongHoldData = message.StrongHoldData, .StrongHoldUniqueId = message.StrongHoldUniqueId});
}

void PlayerHUDSystem::OnStrongholdEnter(const StrongholdEnterEvent& message) {
    const auto screen =
        guiService->OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER);
    screen->SetData(message.StrongHoldData->strongholdId, message.StrongHoldUniqueId, /*quickTravel=*/false,
                    Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
    // During a tutorial the screen still opens with its data, but without the means to attack from
    // it.
    if (tutorialService->IsTutorialActive()) {
        screen->DisableAttackButton();
    }
}

}  // namespace brinehold
