/*
 * Runs the actions of tutorial steps, which are plain texts such as `lockGrid` or
 * `pointFinger?someId`. The constructor fills two tables of handlers, one for bare names and one
 * for names with an argument after `?`; `HandleActions` passes each text to `Run`, which looks it
 * up there. The handlers set flags on services, move the camera, place the hand or publish
 * messages. The one thing remembered between actions is the last slide of the hand, so that it can
 * be laid again when the object it starts from is used up or merged.
 */
#include "progression/tutorial/TutorialActionHandlerSystem.h"

#include <exception>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameServices.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/audio/AudioService.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewControlSystem.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/dialogs/DialogSystem.h"
#include "island/fsm/FSMSystem.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/navigation/PathMarkerSystem.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea_ui/map/ZoneMapViewPresenter.h"
#include "sea_ui/markers/IslandHUD.h"
#include "ui/gui/GUIPanelEntry.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/interaction_blocker_panel.h"
#include "ui/panel_ids/zone_map_panel.h"

namespace brinehold {

namespace {

constexpr char ActionErrorName[] = "[TUTORIAL] TutorialActionHandlerSystem Error";
constexpr char ParseErrorName[] = "Tutorial Action Handler";
constexpr float CameraMoveSeconds = 1.0f;
/// The share of the screen along each edge, under the HUD's bars and buttons, that a pointed spot must keep off.
constexpr float InViewMargin = 0.1f;
constexpr float FocusDelaySeconds = 0.5f;
constexpr float PointFingerAngle = 0;
constexpr float SlideFingerAngle = -45;
// Added to the points of `slideFingerScreen`, whose numbers are therefore offsets from this
// centre. `pointFingerScreen` hands its numbers on as they stand.
constexpr float ReferenceCentreX = 960;
constexpr float ReferenceCentreY = 540;

using Parts = std::vector<std::string>;

Parts SplitAt(const std::string& text, char separator) {
    return Strings::Split(text, separator);
}

/// A number that does not read is reported and counts as 0, so that the step goes on.
float ReadFloat(const std::string& text, const std::string& message) {
    if (const auto value = Numbers::TryParseFloat(text)) {
        return *value;
    }
    // The text that failed is joined straight onto `message`, which is why the callers' messages
    // end in a space.
    ErrorReporting::RecordException(ParseErrorName, message + text);
    return 0;
}

int ReadInt(const std::string& text, const std::string& message) {
    if (const auto value = Numbers::TryParseInt(text)) {
        return *value;
    }
    ErrorReporting::RecordException(ParseErrorName, message + text);
    return 0;
}

// An object may cover several cells, and all of them are opened. One without a grid component is
// left as it is.
void UnlockCells(const Ref<GameEntity>& entity) {
    if (!entity->hasGrid()) {
        return;
    }
    for (const Ref<GameEntity>& cell : entity->grid().cells) {
        cell->cell().lockCell = false;
    }
}

}  // namespace

// Filling the tables touches no service: the lambdas read the injected services only when an
// action runs. They capture `this`, so they are good only for this object where it stands and must
// not be copied to another.
TutorialActionHandlerSystem::TutorialActionHandlerSystem() {
    DefineSwitches();
    DefineArgumentActions();
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ENTITY_DROP_TO_CELL);
    // Either event may take away the object that a slide starts from. One `Receive` serves both
    // and does not look at which came.
    for (const char* gone : {Constants::EVENT_ENTITY_ORDER_USE, Constants::EVENT_ENTITY_MERGE}) {
        EventDispatcherService<Ref<GameEntity>>::Subscribe(this, gone);
    }
}

// There is one call for each payload type, not for each event id. An event with a new payload type
// needs its own line here.
TutorialActionHandlerSystem::~TutorialActionHandlerSystem() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void TutorialActionHandlerSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& /*entity*/) {
    if (slideArgument.empty()) {
        return;
    }
    // The ingredient is used up, and the merged pair removed, a frame later.
    GameUtils::DelayedCall(this, 0, [this] { RelaySlideFinger(); });
}

// Everything is tested again because a frame has passed since the event: `disableSlideFinger` may
// have run in between. A start that is still enabled means that some other object was used or
// merged, and the hand is left alone.
void TutorialActionHandlerSystem::RelaySlideFinger() {
    if (slideArgument.empty() || !slideStart || slideStart->isEnabled()) {
        return;
    }
    // `SlideFinger` takes its argument by reference and writes `slideArgument` itself, so it gets
    // a copy that cannot change while it is read.
    const std::string argument = slideArgument;
    // Taken down first, since `SlideFinger` draws nothing when fewer than two points are left.
    // Without this the old hand would stay over a start that is gone.
    factoryGUI->DisableSliderFinger();
    SlideFinger(argument, /*relaid=*/true);
}

void TutorialActionHandlerSystem::Receive(const std::string& eventId, const std::string& value) {
    if (eventId == Constants::EVENT_ENTITY_DROP_TO_CELL) {
        // A drop on the type `sand` reaches the tutorial as `droppedOnTileType?sand`.
        tutorialService->Notify("droppedOnTileType?" + value);
    }
}

void TutorialActionHandlerSystem::HandleActions(const Actions& actions) {
    // An action can move the tutorial on while the loop still runs, as `notifyTutorial` and
    // `forceCompleteTutorial` do. The copy keeps the loop valid even if the caller's list changes
    // or goes away meanwhile.
    const Actions all = actions;
    for (const std::string& action : all) {
        // Set before the action runs, so that it already names the action when something inside it
        // is reported.
        ErrorReporting::RecordKey("current_action", action);
        // The catch sits inside the loop, so an action that fails does not keep the later ones
        // from running. Many handlers rely on it: they read pieces of their argument with `at()`,
        // which throws when a piece is missing, and the throw ends here with the action's text in
        // the report.
        try {
            Run(action);
        } catch (const std::exception& error) {
            ErrorReporting::RecordException(ActionErrorName, "Action: " + action + " exception " + error.what());
        }
    }
}

void TutorialActionHandlerSystem::Run(const std::string& action) {
    // No name in `switches` holds a `?`, so after a switch has run the split below gives a single
    // part and the method returns.
    if (const auto found = switches.find(action); found != switches.end()) {
        found->second();
    }
    // `lookAt?pot` splits into `lookAt` and `pot`. An action with a missing or empty argument ends
    // here without a report, and so does a bare name that is in neither table.
    const Parts parts = SplitAt(action, '?');
    if (parts.size() < 2 || parts.at(1).empty()) {
        return;
    }
    // Kept out of the table because it takes two arguments, as in
    // `lookAtTypeWithHudId?someType?someHud`. Handlers in the table are given only the piece after
    // the first `?`, and a further piece is dropped.
    if (parts.at(0) == "lookAtTypeWithHudId") {
        LookAtTypeWithHudId(parts.at(1), parts);
        return;
    }
    if (const auto found = argumentActions.find(parts.at(0)); found != argumentActions.end()) {
        found->second(parts.at(1));
    }
}

void TutorialActionHandlerSystem::DefineSwitches() {
    auto& s = switches;
    // Touches and screens.
    s["enableGestures"] = [this] { ForGestures([](GestureService& g) { g.EnableTouch(true); }); };
    s["disableGestures"] = [this] { ForGestures([](GestureService& g) { g.EnableTouch(false); }); };
    s["enableGestureHold"] = [this] { ForGestures([](GestureService& g) { g.EnableHold(true); }); };
    s["disableGestureHold"] = [this] { ForGestures([](GestureService& g) { g.EnableHold(false); }); };
    s["enablePinch"] = [this] { ForGestures([](GestureService& g) { g.enablePinch = true; }); };
    s["disablePinch"] = [this] { ForGestures([](GestureService& g) { g.enablePinch = false; }); };
    s["disableInteraction"] = [this] { guiService->OpenPanelView(Constants::PANEL_ID_INTERACTION_BLOCKER); };
    s["enableInteraction"] = [this] { guiService->ClosePanelView(Constants::PANEL_ID_INTERACTION_BLOCKER, true); };
    // The two are not mirror images: blocking passes over panels marked `ignoreTutorialBlock`,
    // while freeing reaches those as well.
    s["disableAllUIButtons"] = [this] { SetAllUIButtons(false, /*respectIgnoreFlag=*/true); };
    s["enableAllUIButtons"] = [this] { SetAllUIButtons(true, /*respectIgnoreFlag=*/false); };
    s["closeAllNonStatePanels"] = [this] { guiService->CloseAllNonStatePanels(); };
    // The panel is looked up when the action runs, not while the table is being filled in the
    // constructor. The entries below copy this lambda, as others copy `publish`: a reference to
    // either local would dangle once this method returns.
    const auto scroll = [this](bool unlocked) {
        guiService->GetPanelView<ZoneMapViewPresenter>(Constants::PANEL_ID_ZONE_MAP)->SetScrollingState(unlocked);
    };
    s["enableWorldMapScroll"] = [scroll] { scroll(true); };
    s["disableWorldMapScroll"] = [scroll] { scroll(false); };
    s["enableEntranceInIsland"] = [this] { SetEntrance("", true, /*anyObject=*/true); };
    s["disableEntranceInIsland"] = [this] { SetEntrance("", false, /*anyObject=*/true); };
    // The camera.
    s["lockCamera"] = [this] { cameraService->lockCamera = true; };
    s["unlockCamera"] = [this] { cameraService->lockCamera = false; };
    s["ignoreCameraBoundaries"] = [this] { cameraService->ignoreBoundaries = true; };
    s["considerCameraBoundaries"] = [this] { cameraService->ignoreBoundaries = false; };
    s["disableShipCamera"] = [this] { shipCameraSystem->disable = true; };
    s["enableShipCamera"] = [this] { shipCameraSystem->disable = false; };
    s["lookAtPlayerShip"] = [this] {
        const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
        const Vector3 target = ship->HUDPivot() + Vector3(gameConfig()->cartCameraPosOffset);
        // The camera is left unlocked after the move, as it is by the `lookAt` actions.
        // `setCameraZoom` and `BringIntoView` put the earlier lock back instead. A step that wants
        // the camera held after this has to ask for `lockCamera` again.
        cameraService->lockCamera = false;
        cameraService->LerpPosition(target, CameraMoveSeconds);
    };
    // The grid, the save, the selection and the crew.
    s["lockGrid"] = [this] { LockGrid(true); };
    s["unlockGrid"] = [this] { LockGrid(false); };
    s["lockPersistence"] = [this] { levelPersistentSystem->enablePersistence = false; };
    s["unlockPersistence"] = [this] { levelPersistentSystem->enablePersistence = true; };
    s["forceSaveGame"] = [this] {
        // While the game is still initialising the whole action is skipped, so a `lockPersistence`
        // given before stays in force.
        if (tutorialService->isGameInitialising) {
            return;
        }
        // Persistence is switched on for the save and stays on, so this action also ends an
        // earlier `lockPersistence`.
        levelPersistentSystem->enablePersistence = true;
        levelPersistentSystem->SavePlayerCurrentLevel(/*forceSave=*/true);
    };
    // The crew's lock is the same flag that `lockCrewHUD` sets, and it is not counted. After
    // `lockSelectedHUD`, a single `unlockCrewHUD` frees the crew while the other objects stay
    // locked.
    s["lockSelectedHUD"] = [this] {
        objectSelectorHUDSystem->lockSelection = true;
        crewControlSystem->lockCrewSelection = true;
    };
    s["unlockSelectedHUD"] = [this] {
        objectSelectorHUDSystem->lockSelection = false;
        objectSelectorHUDSystem->ResetHUDForAllEntities(false);
        crewControlSystem->lockCrewSelection = false;
    };
    s["lockCrewHUD"] = [this] { crewControlSystem->lockCrewSelection = true; };
    s["unlockCrewHUD"] = [this] { crewControlSystem->lockCrewSelection = false; };
    s["crewFreeze"] = [this] {
        fsmSystem->SendEvent(Constants::STATE_EVENT_CREW_FREEZE, *crewFSMProvider, /*toAll=*/true);
    };
    s["crewUnfreeze"] = [this] {
        fsmSystem->SendEvent(Constants::STATE_EVENT_CREW_UNFREEZE, *crewFSMProvider, /*toAll=*/true);
    };
    // Fingers, markers and the flow.
    s["disablePointFinger"] = [this] { factoryGUI->DisablePointerFinger(); };
    // The remembered slide is cleared along with the hand. If it were kept, the next merge or used
    // order could make `RelaySlideFinger` lay the hand again after the step had put it away.
    s["disableSlideFinger"] = [this] {
        slideArgument.clear();
        slideStart = nullptr;
        factoryGUI->DisableSliderFinger();
    };
    s["disablePathMarker"] = [this] { pathMarkerSystem->TearDown(); };
    s["tutorialEnded"] = [] {
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_TUTORIAL_MESSAGE,
                                                      Constants::TUT_MESSAGE_TUTORIAL_ENDED);
    };
    // Messages to screens.
    const auto publish = [this](auto message) { gameServices->MessageBrokerService().Publish(message); };
    s["enableHints"] = [publish] { publish(HintsTutorialEvent{.IsEnabled = true}); };
    s["disableHints"] = [publish] { publish(HintsTutorialEvent{.IsEnabled = false}); };
    s["enableCloudBannerHud"] = [publish] { publish(ToggleCloudBannerHudTutorialEvent{.IsEnabled = true}); };
    s["disableCloudBannerHud"] = [publish] { publish(ToggleCloudBannerHudTutorialEvent{.IsEnabled = false}); };
    s["enableOrderHudFillButtons"] = [publish] { publish(ToggleOrderHudFillButtonsTutorialEvent{.IsEnabled = true}); };
    s["disableOrderHudFillButtons"] = [publish] {
        publish(ToggleOrderHudFillButtonsTutorialEvent{.IsEnabled = false});
    };
    s["enableQuickTravelSpawnsInIsland"] = [publish] { publish(QuickTravelSpawnsInIslandTutorialEvent{.IsOn = true}); };
    s["disableQuickTravelSpawnsInIsland"] = [publish] {
        publish(QuickTravelSpawnsInIslandTutorialEvent{.IsOn = false});
    };
    s["pauseSkirmishFinishCondition"] = [publish] { publish(ToggleSkirmishPauseModeTutorialEvent{.IsPaused = true}); };
    s["unpauseSkirmishFinishCondition"] = [publish] {
        publish(ToggleSkirmishPauseModeTutorialEvent{.IsPaused = false});
    };
    // This message says locked, not enabled, so here it is the `disable` switch that sends true.
    s["disableIslandLevelDetails"] = [publish] { publish(IslandDetailsPanelTutorialEvent{.IsLocked = true}); };
    s["enableIslandLevelDetails"] = [publish] { publish(IslandDetailsPanelTutorialEvent{.IsLocked = false}); };
    // The id is read when the action runs, so the value that `temporalObjectToLookAt` holds at
    // that moment counts, not the one it had when the table was filled.
    s["lookAtTemporalZoneMapObject"] = [this, publish] {
        publish(FocusZoneMapOnObjectTutorialEvent{.ZoneObjectId = temporalObjectToLookAt});
    };
    s["lookAtTemporalZoneMapIsland"] = [this, publish] {
        publish(FocusZoneMapOnIslandTutorialEvent{.IslandZoneObjectId = temporalObjectToLookAt});
    };
}

void TutorialActionHandlerSystem::DefineArgumentActions() {
    auto& a = argumentActions;
    a["pointFinger"] = [this](const std::string& arg) { PointFinger(arg); };
    a["pointFingerScreen"] = [this](const std::string& arg) { PointFingerScreen(arg); };
    a["pointFingerAtButton"] = [this](const std::string& arg) { PointFingerAtButton(arg); };
    a["slideFingerScreen"] = [this](const std::string& arg) { SlideFingerScreen(arg); };
    a["slideFinger"] = [this](const std::string& arg) { SlideFinger(arg); };
    a["drawPathInZoneTo"] = [this](const std::string& arg) { DrawPathInZoneTo(arg); };
    a["lookAt"] = [this](const std::string& arg) { LookAt(arg); };
    a["lookAtType"] = [this](const std::string& arg) { LookAtType(arg); };
    a["lookAtPos"] = [this](const std::string& arg) { LookAtPos(arg); };
    a["setCameraZoom"] = [this](const std::string& arg) { SetCameraZoom(arg); };
    a["unlockCell"] = [this](const std::string& arg) { UnlockCell(arg); };
    a["selectObjectHUD"] = [this](const std::string& arg) { SelectObjectHUD(arg); };
    // The argument has the form `panel.view`, as it has for the three actions below. The first
    // pair changes whether the button can be pressed, the second whether its view is shown at all.
    a["enableButton"] = [this](const std::string& arg) { SetButton(arg, true); };
    a["disableButton"] = [this](const std::string& arg) { SetButton(arg, false); };
    a["activateUIButton"] = [this](const std::string& arg) { SetButtonShown(arg, true); };
    a["deactivateUIButton"] = [this](const std::string& arg) { SetButtonShown(arg, false); };
    a["enableIsland"] = [this](const std::string& arg) { SetEntrance(arg, true, /*anyObject=*/false); };
    a["disableIsland"] = [this](const std::string& arg) { SetEntrance(arg, false, /*anyObject=*/false); };
    a["openGUIPanel"] = [this](const std::string& arg) { guiService->OpenPanelView(arg); };
    a["closeGUIPanel"] = [this](const std::string& arg) { guiService->ClosePanelView(arg); };
    a["startDialog"] = [this](const std::string& arg) { dialogSystem->StartDialog(arg); };
    const auto publish = [this](auto message) { gameServices->MessageBrokerService().Publish(message); };
    // Unlike the other names in this table, this one and the next begin with a capital letter, and
    // the steps have to write them so.
    a["EnableOrderListButtonId"] = [publish](const std::string& arg) {
        publish(OrderListButtonInteractionTutorialEvent{.buttonId = arg, .isInteractable = true});
    };
    a["DisableOrderListButtonId"] = [publish](const std::string& arg) {
        publish(OrderListButtonInteractionTutorialEvent{.buttonId = arg, .isInteractable = false});
    };
    a["lookAtZoneMapObject"] = [publish](const std::string& arg) {
        publish(FocusZoneMapOnObjectTutorialEvent{.ZoneObjectId = arg});
    };
    a["lookAtZoneMapIsland"] = [publish](const std::string& arg) {
        publish(FocusZoneMapOnIslandTutorialEvent{.IslandZoneObjectId = arg});
    };
    a["openIslandDetailsPanel"] = [publish](const std::string& arg) {
        // `zoneA-isleB` gives the zone `zoneA` and the island `isleB`. Only the first two pieces
        // are used, so neither id may contain a `-` itself. Without a `-` the second `at` throws,
        // and nothing is published.
        const Parts parts = SplitAt(arg, '-');
        publish(OpenIslandDetailsPanelTutorialEvent{.ZoneId = parts.at(0), .IslandZoneObjectId = parts.at(1)});
    };
    a["notifyTutorial"] = [this](const std::string& arg) { tutorialService->Notify(arg); };
    // Words put away for good are written at once, as those that end are: the words that put them away may wait
    // for the player for a long while, and a game closed meanwhile told them again, of a place already reached.
    a["forceCompleteTutorial"] = [this](const std::string& arg) {
        tutorialService->ForceCompleteTutorial(arg, /*flush=*/true);
    };
    a["callCommand"] = [this](const std::string& arg) { commandSystem->Execute(nullptr, arg, Ref<GameEntity>()); };
    a["executeAudio"] = [this](const std::string& arg) { audioService->ExecuteAudio(arg); };
}

void TutorialActionHandlerSystem::ForGestures(const std::function<void(GestureService&)>& change) {
    // The change goes to each of the gesture services, so that none goes on answering touches that
    // the step has switched off.
    for (const Ref<GestureService>& gestures : gestureServices) {
        change(*gestures);
    }
}

void TutorialActionHandlerSystem::SetAllUIButtons(bool interactable, bool respectIgnoreFlag) {
    // Only the panels active at this moment are reached. A panel that opens later keeps its
    // buttons as they are until the action runs again.
    const GUIService::PanelIds panelIds = guiService->StateActivePanels();
    for (const std::string& panelId : panelIds) {
        const Ref<GUIPanelEntry> panel = guiService->GetPanel(panelId);
        if (!panel || (respectIgnoreFlag && panel->ignoreTutorialBlock)) {
            continue;
        }
        const Handle<GUIPanelView> view = panel->GetView();
        if (!view) {
            continue;
        }
        // Inactive buttons are included, so that one which is shown later is already in the right
        // state.
        for (const Handle<Button>& button : view->GetNode().GetScriptsInChildren<Button>(/*includeInactive=*/true)) {
            button->SetInteractable(interactable);
        }
    }
}

void TutorialActionHandlerSystem::SetEntrance(const std::string& objectId, bool canEnter, bool anyObject) {
    constexpr Matcher WithHud = GameMatcher::AllOf(GameMatcher::ObjectHUD);
    // The loop does not stop at a match: every island marker whose object has this id is set.
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(WithHud)) {
        if (!anyObject && entity->objectId() != objectId) {
            continue;
        }
        // Ships, forts and the rest wear HUDs of their own; only island markers can be entered.
        if (const Handle<IslandHUD> marker = HandleCast<IslandHUD>(hudService->GetHUD(entity))) {
            marker->SetCanEnterLevel(canEnter);
        }
    }
}

void TutorialActionHandlerSystem::LockGrid(bool locked) {
    if (!gridService->grid) {
        return;
    }
    // Each cell's own flag is overwritten, so order matters within a step. `lockGrid` followed by
    // `unlockCell` leaves that one cell open, while the other way round closes it again.
    for (const Ref<GameEntity>& cell : gridService->grid->cells.Values()) {
        cell->cell().lockCell = locked;
    }
}

void TutorialActionHandlerSystem::PointFinger(const std::string& argument) {
    // A dot means a part of the interface: `shop.buy` is the element `buy` of the panel `shop`.
    // Anything without a dot is taken as an object's id, so an id with a dot in it cannot be
    // pointed at.
    const Parts parts = SplitAt(argument, '.');
    if (parts.size() >= 2) {
        factoryGUI->PointFingerToUIElement(parts.at(0), parts.at(1), PointFingerAngle);
        return;
    }
    // The object may stand on another island than the one loaded: then there is nothing to point at.
    const Ref<GameEntity> entity = sceneSystem->GetEntityWithObjectId(argument);
    if (!entity) {
        return;
    }
    // A fog's marker is drawn on the fog's edge, away from the cell of its cloud, and it steps out from under the
    // HUD's buttons: the hand points at its face where it is drawn, and keeps with it as it moves.
    const Handle<HUD_Object> hud = hudService->GetHUD(entity);
    if (hud && hud->DrawnAside()) {
        if (const Handle<Node> face = hud->GetNode().FindDescendant("confirmButton")) {
            factoryGUI->PointFingerToDrawnFace(face, PointFingerAngle, entity);
            return;
        }
    }
    // Also reached when a badge is drawn aside but has no `confirmButton`. The hand then goes to
    // the badge's pivot, and for an object with no badge to the pivot where one would hang.
    const Vector3 point = hud ? hud->Pivot() : entity->HUDPivot();
    // This only begins a camera move that lasts a second, so the spot's place on the screen may
    // still be changing. That is why the hand is given the point in the world and not one on the
    // screen.
    BringIntoView(point);
    factoryGUI->PointFingerToWorldPos(point, PointFingerAngle, entity);
}

void TutorialActionHandlerSystem::BringIntoView(Vector3 point) {
    // At sea the camera keeps with the ship.
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(runtimePlayerData()->currentLevelId);
    if (!level || level->isZone || level->isArena || level->isSkirmish || !cameraService->activeCamera()) {
        return;
    }
    // Well inside the screen, clear of the bars and buttons along its edges.
    const Vector3 shown = factoryGUI->ToScreen(point);
    const Vector2 size = Screen::Size();
    // On a screen of 2000 x 1000 the margins are 200 and 100. A point at (200, 500) counts as in
    // view, since the limits themselves do, and the camera stays; one at (150, 500) makes it move.
    const float marginX = size.x * InViewMargin;
    const float marginY = size.y * InViewMargin;
    if (shown.x >= marginX && shown.x <= size.x - marginX && shown.y >= marginY && shown.y <= size.y - marginY) {
        return;
    }
    // The lock is lifted just to start the move and then put back, so pointing at something does
    // not undo a step's `lockCamera`.
    const bool wasLocked = cameraService->lockCamera;
    cameraService->lockCamera = false;
    // The camera goes to the point's x and z but keeps its own height.
    cameraService->LerpPosition({point.x, cameraService->position().y, point.z}, CameraMoveSeconds);
    cameraService->lockCamera = wasLocked;
}

void TutorialActionHandlerSystem::PointFingerAtButton(const std::string& argument) {
    // "objectId-button": a button of the badge that hangs over that object.
    const Parts parts = SplitAt(argument, '-');
    const Ref<GameEntity> entity = parts.size() >= 2 ? sceneSystem->GetEntityWithObjectId(parts.at(0)) : nullptr;
    const Handle<HUD_Object> hud = entity ? hudService->GetHUD(entity) : nullptr;
    // Each lookup gives null when the one before it did, so the single test below covers a
    // malformed argument, an object that is not here, one without a badge, and a badge without
    // that button. `parts.at(1)` is read only when there is a badge, and then there are at least
    // two parts.
    const Handle<Node> button = hud ? hud->GetNode().FindDescendant(parts.at(1)) : nullptr;
    if (!button) {
        return;
    }
    factoryGUI->PointFingerToNode(button, &hud->GetNode(), PointFingerAngle);
}

void TutorialActionHandlerSystem::PointFingerScreen(const std::string& argument) {
    // The numbers are parted by `_`, which leaves `-` free as a minus sign: `-100_50` is x -100
    // and y 50.
    const Parts parts = SplitAt(argument, '_');
    if (parts.size() < 2) {
        return;
    }
    const float x = ReadFloat(parts.at(0), "pointFingerScreen: Error Parsing X ");
    const float y = ReadFloat(parts.at(1), "pointFingerScreen: Error Parsing Y ");
    factoryGUI->PointFingerToScreenPos({x, y}, PointFingerAngle);
}

void TutorialActionHandlerSystem::SlideFingerScreen(const std::string& argument) {
    std::vector<Vector2> points;
    // `-100_50:200_50` becomes the points (860, 590) and (1160, 590). Empty pieces are dropped, so
    // a trailing `:` adds no point. A piece without `_` throws at `xy.at(1)`, and then no hand is
    // drawn for the whole action.
    for (const std::string& point : Strings::Split(argument, ':', Strings::SplitOptions::RemoveEmpty)) {
        const Parts xy = SplitAt(point, '_');
        const float x = ReadFloat(xy.at(0), "slideFingerScreen: Error Parsing X ");
        const float y = ReadFloat(xy.at(1), "slideFingerScreen: Error Parsing Y ");
        points.emplace_back(x + ReferenceCentreX, y + ReferenceCentreY);
    }
    factoryGUI->SlideFingerToScreenPos(points, SlideFingerAngle);
}

void TutorialActionHandlerSystem::SlideFinger(const std::string& argument, bool relaid) {
    // A cell type after the first ":" narrows the objects that follow down to those standing on it.
    const Parts byColon = SplitAt(argument, ':');
    // In `fish-pot:sand` the filter is `sand` and the items are `fish` and `pot`. It is held
    // against both objects, not just the one it is written after, but not against `tile=` items.
    // The text is cut at `:` alone, so a `-` after the type would become part of it: the type
    // belongs at the end.
    const std::string filter = byColon.size() > 1 ? byColon.at(1) : "";
    std::vector<Vector3> path;
    std::vector<Ref<GameEntity>> taken;
    for (const std::string& whole : Strings::Split(argument, '-', Strings::SplitOptions::RemoveEmpty)) {
        // Cuts the cell type off again: `pot:sand` is looked up as `pot`.
        const std::string item = SplitAt(whole, ':').at(0);
        if (item.empty()) {
            continue;
        }
        const Parts tile = SplitAt(item, '=');
        // `tile=someType` looks for an entity by its type, not by its object id. If that entity is
        // a cell it is opened, so that the slide can end there on a locked grid. When none is
        // found, the path simply has one point fewer.
        if (tile.size() > 1 && tile.at(0) == "tile") {
            const Ref<GameEntity> entity = sceneSystem->GetEntityWithTypeId(tile.at(1));
            if (entity) {
                if (entity->hasCell()) {
                    entity->cell().lockCell = false;
                }
                path.push_back(entity->position());
                taken.push_back(entity);
            }
            continue;
        }
        for (const Ref<GameEntity>& entity : sceneSystem->GetAllEntitiesWithObjectId(item)) {
            // An id may be named twice to show a merge. With `fish-fish` the first item takes one
            // fish and the second passes over it to take another. Without this test both points
            // would lie on the same fish.
            if (Lists::Contains(taken, entity)) {
                continue;
            }
            // An object that does not stand on a grid, or has no pivot cell, has no type to
            // compare and passes whatever the filter says.
            const bool onGrid = entity->hasGrid() && entity->grid().pivot;
            if (onGrid && !filter.empty() && entity->grid().pivot->typeId() != filter) {
                continue;
            }
            path.push_back(entity->position());
            taken.push_back(entity);
            UnlockCells(entity);
            // One object for each item: the first that is not yet taken and fits the filter.
            break;
        }
    }
    // Laid again, a path that has lost its start or its end would only tap, and shows nothing.
    if (relaid && path.size() < 2) {
        slideArgument.clear();
        slideStart = nullptr;
        return;
    }
    slideArgument = argument;
    // `RelaySlideFinger` watches this entity to learn whether the start is gone. With nothing
    // found it is null, and the slide is never laid again.
    slideStart = taken.empty() ? nullptr : taken.front();
    // `path` and `taken` were filled side by side, so the entity at an index is the one whose
    // position stands at that index in the path. Code that adds to one must add to the other.
    factoryGUI->SlideFingerToWorldPos(path, SlideFingerAngle, taken);
}

void TutorialActionHandlerSystem::DrawPathInZoneTo(const std::string& argument) {
    // The old markers go once, before the loop, so that the paths to several objects, as in
    // `isleA-isleB`, stand together.
    pathMarkerSystem->TearDown();
    for (const std::string& objectId : Strings::Split(argument, '-', Strings::SplitOptions::RemoveEmpty)) {
        pathMarkerSystem->DrawPathTo(objectId);
    }
}

void TutorialActionHandlerSystem::LookAt(const std::string& argument) {
    const Parts parts = SplitAt(argument, ':');
    const Ref<GameEntity> entity = parts.size() > 1
                                       ? sceneSystem->GetEntityWithObjectIdOnGrid(parts.at(0), parts.at(1), {})
                                       : sceneSystem->GetEntityWithObjectId(argument);
    // The kind of level decides how the camera moves. On a grid it keeps its height and the
    // object's cells are opened; at sea it goes to the object's position plus the offset from the
    // config. On any other level nothing happens.
    if (IsGridLevel()) {
        MoveCameraOnGrid(entity);
        return;
    }
    // At sea an entity without a view is passed over, and the camera's lock is then left as it
    // was.
    if (IsSeaLevel() && entity->hasView()) {
        cameraService->lockCamera = false;
        cameraService->LerpPosition(entity->position() + Vector3(gameConfig()->cartCameraPosOffset), CameraMoveSeconds);
    }
}

void TutorialActionHandlerSystem::LookAtType(const std::string& argument) {
    const Ref<GameEntity> entity = sceneSystem->GetEntityWithTypeId(argument);
    if (IsGridLevel()) {
        MoveCameraOnGrid(entity);
        return;
    }
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(runtimePlayerData()->currentLevelId);
    if (level && (level->isZone || level->isArena || level->isSkirmish)) {
        cameraService->lockCamera = false;
        cameraService->LerpPosition(entity->position() + Vector3(gameConfig()->cartCameraPosOffset), CameraMoveSeconds);
    }
}

void TutorialActionHandlerSystem::MoveCameraOnGrid(const Ref<GameEntity>& entity) {
    const Vector3 pivot = entity->HUDPivot();
    cameraService->lockCamera = false;
    cameraService->LerpPosition({pivot.x, cameraService->position().y, pivot.z}, CameraMoveSeconds);
    // Looking at an object also opens the cells it stands on, so after `lockGrid` a `lookAt` is
    // enough to free it, with no `unlockCell` for each cell.
    UnlockCells(entity);
}

void TutorialActionHandlerSystem::LookAtPos(const std::string& argument) {
    const Parts parts = SplitAt(argument, '_');
    // An empty half, as in `12_`, makes the action do nothing, without a report. With no `_` at
    // all, `at(1)` throws and `HandleActions` reports it.
    if (parts.at(0).empty() || parts.at(1).empty()) {
        return;
    }
    const float x = ReadFloat(parts.at(0), "lookAtPos: Error Parsing X ");
    const float z = ReadFloat(parts.at(1), "lookAtPos: Error Parsing Z ");
    cameraService->lockCamera = false;
    // The second number is the world's z, not its height: `12_-4` moves the camera to x 12 and z
    // -4 at the height it already has.
    cameraService->LerpPosition({x, cameraService->position().y, z}, CameraMoveSeconds);
}

void TutorialActionHandlerSystem::LookAtTypeWithHudId(const std::string& argument,
                                                      const std::vector<std::string>& parts) {
    // The third piece of the whole action, after the name and the type. `Run` has checked only the
    // first two, so an action without it throws here and is reported by `HandleActions`.
    const std::string& hudId = parts.at(2);
    for (const Ref<GameEntity>& entity : sceneSystem->GetAllEntitiesWithTypeOnGrid(argument)) {
        // The first entity of the type that wears this HUD is taken, and the search ends there.
        if (hudService->GetHUDID(entity) == hudId) {
            objectSelectorHUDSystem->FocusOnObject(entity, /*moveCamera=*/true, /*flash=*/true, FocusDelaySeconds);
            return;
        }
    }
    // Reached also when there are entities of the type but none of them wears the HUD asked for.
    ErrorReporting::RecordException("[TutorialActionHandlerSystem]",
                                    "lookAtTypeWithHud - type entity is null, type: " + argument);
}

void TutorialActionHandlerSystem::SetCameraZoom(const std::string& argument) {
    const float zoom = ReadFloat(argument, "setCameraZoom: Error Parsing ");
    // Unlike the `lookAt` actions, a zoom leaves the lock as it found it: a locked camera is
    // locked again as soon as the zoom has been started.
    const bool wasLocked = cameraService->lockCamera;
    cameraService->lockCamera = false;
    cameraService->LerpZoom(zoom, CameraMoveSeconds);
    cameraService->lockCamera = wasLocked;
}

void TutorialActionHandlerSystem::UnlockCell(const std::string& argument) {
    const Parts parts = SplitAt(argument, '_');
    if (parts.at(0).empty() || parts.at(1).empty()) {
        return;
    }
    // The first number is the row and the second the column, so `3_5` opens the cell in row 3 and
    // column 5.
    const int row = ReadInt(parts.at(0), "unlockCell: Error Parsing X ");
    const int column = ReadInt(parts.at(1), "unlockCell: Error Parsing Y ");
    const Ref<GameEntity> cell = gridService->GetCell(row, column);
    cell->cell().lockCell = false;
}

void TutorialActionHandlerSystem::SelectObjectHUD(const std::string& argument) {
    const Ref<GameEntity> entity = sceneSystem->GetEntityWithObjectId(argument);
    objectSelectorHUDSystem->ShowSelectedHUDForEntity(entity, false, false);
    // The badge is shown for whatever object is named. The crew's select event goes only to an
    // entity that has both a state machine and a crew member component, since it is meant for the
    // crew's states.
    if (entity->hasFSM() && entity->hasCrewMember()) {
        fsmSystem->SendEvent(entity, Constants::STATE_EVENT_CREW_SELECT, *crewFSMProvider);
    }
}

void TutorialActionHandlerSystem::SetButton(const std::string& argument, bool interactable) {
    const Parts parts = SplitAt(argument, '.');
    const Handle<GUIButtonView> view =
        guiService->GetPanelView<GUIPanelView>(parts.at(0))->GetView<GUIButtonView>(parts.at(1));
    // This sets the same state as `SetAllUIButtons`, and the later call wins. To leave one button
    // usable, `disableAllUIButtons` has to come before `enableButton`.
    view->button->SetInteractable(interactable);
}

void TutorialActionHandlerSystem::SetButtonShown(const std::string& argument, bool shown) {
    const Parts parts = SplitAt(argument, '.');
    const Handle<GUIButtonView> view =
        guiService->GetPanelView<GUIPanelView>(parts.at(0))->GetView<GUIButtonView>(parts.at(1));
    // The whole view is switched on or off here, and whether its button can be pressed is not
    // touched.
    view->SetActive(shown);
}

// A level without details counts as neither grid nor sea, so both tests are false for it.
bool TutorialActionHandlerSystem::IsGridLevel() {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(runtimePlayerData()->currentLevelId);
    return level && (level->isIsland || level->isShip);
}

// `isFleetInvasion` counts as sea here, but the tests written out in `BringIntoView` and
// `LookAtType` do not name it. Putting this method in their place would change what they do on
// such a level.
bool TutorialActionHandlerSystem::IsSeaLevel() {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(runtimePlayerData()->currentLevelId);
    return level && (level->isZone || level->isArena || level->isSkirmish || level->isFleetInvasion);
}

// Asked for anew on each call and not kept, so that the level id read from it is the current one.
Ref<RuntimePlayerData> TutorialActionHandlerSystem::runtimePlayerData() {
    return runtimePlayerDataService->GetRuntimePlayerData();
}

Ref<GameConfig> TutorialActionHandlerSystem::gameConfig() {
    return dataProvider->GetGameConfig();
}

}  // namespace brinehold
