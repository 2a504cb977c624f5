/*
 * Drives the tutorial's action strings, such as "lockCamera" or "lookAt?wood_0", through the
 * handler in a running game and checks what they change in services, panels, entities and
 * messages. Run hands a list to the handler; a test then reads the state, lets the player helper
 * pass steps or seconds where an effect needs time, and takes the reports that were made. Later
 * tests follow tutorials by their ids through several level loads, chiefly the arrows to the
 * raiders and to Gull Rock. The last ones cover saving while the game loads, the trigger sent by a
 * drop, and the placing of the mask.
 */
#include "progression/tutorial/TutorialActionHandlerSystem.h"

#include <functional>
#include <string>
#include <vector>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/progression/ChapterData.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewControlSystem.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/render/Screen.h"
#include "platform/widgets/RectTransform.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/MaskBindingComponent.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/navigation/PathMarkerSystem.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea_ui/map/ZoneMapViewPresenter.h"
#include "sea_ui/markers/IslandHUD.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/dialogs_panel.h"
#include "ui/panel_ids/interaction_blocker_panel.h"
#include "ui/panel_ids/tutorial_panel.h"
#include "ui/panel_ids/zone_map_panel.h"

namespace brinehold {

namespace {

class TutorialActionHandlerSystemTest : public GameTest {
protected:
    // Passes the whole list in one call, so a test can see what one failing entry does to the
    // entries behind it.
    void Run(std::vector<std::string> list) { actions.HandleActions(list); }
    // One cell in the other state is enough for false, so on a partly locked grid both
    // AllCellsLocked(true) and AllCellsLocked(false) are false. On a grid without cells both would
    // be true.
    bool AllCellsLocked(bool locked) {
        for (const Ref<GameEntity>& cell : Get<GridService>().grid->cells.Values()) {
            if (cell->cell().lockCell != locked) {
                return false;
            }
        }
        return true;
    }

    TutorialActionHandlerSystem& actions = Get<TutorialActionHandlerSystem>();
    CameraService& camera = Get<CameraService>();
};

TEST_F(TutorialActionHandlerSystemTest, EachActionRunsOnItsOwnAndAFailureIsReportedWithoutStoppingTheRest) {
    // "lockGrid" stands last, behind the odd entries, so a locked grid shows that the list ran to
    // its end. Four entries in between are odd, but two of them count as errors below.
    Run({"lockCamera", "no such action", "lookAtPos?3", "unlockCell?99_99", "lockCamera?now", "lockGrid"});
    EXPECT_TRUE(camera.lockCamera);
    EXPECT_TRUE(AllCellsLocked(true));
    EXPECT_EQ(reports.Take("[TUTORIAL] TutorialActionHandlerSystem Error"), 2) << "the two broken arguments";

    // A zoom that is no number is reported under its own text, which quotes the argument. The two
    // unlocks behind it must still take effect.
    Run({"setCameraZoom?plenty", "unlockGrid", "unlockCamera"});
    EXPECT_EQ(reports.Take("setCameraZoom: Error Parsing plenty"), 1);
    EXPECT_TRUE(AllCellsLocked(false));
    EXPECT_FALSE(camera.lockCamera);
}

/// What the screens hear from the tutorial, in order.
class TutorialListener : public LifetimeOwner {
public:
    void OnHints(const HintsTutorialEvent& message) { heard.push_back(Word("hints", message.IsEnabled)); }
    void OnBanner(const ToggleCloudBannerHudTutorialEvent& message) {
        heard.push_back(Word("banner", message.IsEnabled));
    }
    void OnFill(const ToggleOrderHudFillButtonsTutorialEvent& message) {
        heard.push_back(Word("fill", message.IsEnabled));
    }
    void OnTravel(const QuickTravelSpawnsInIslandTutorialEvent& message) {
        heard.push_back(Word("travel", message.IsOn));
    }
    // The flag is noted in the message's own sense. IsPaused and IsLocked are on when something is
    // held back, while IsEnabled is on when it is allowed: "disableIslandLevelDetails" is heard as
    // "details_locked on", but "disableHints" as "hints off".
    void OnSkirmish(const ToggleSkirmishPauseModeTutorialEvent& message) {
        heard.push_back(Word("paused", message.IsPaused));
    }
    void OnDetails(const IslandDetailsPanelTutorialEvent& message) {
        heard.push_back(Word("details_locked", message.IsLocked));
    }
    void OnObject(const FocusZoneMapOnObjectTutorialEvent& message) {
        heard.push_back("object " + message.ZoneObjectId);
    }
    void OnIsland(const FocusZoneMapOnIslandTutorialEvent& message) {
        heard.push_back("island " + message.IslandZoneObjectId);
    }
    // Both ids go into one entry, zone first, so a swap of the two would show in the comparison.
    void OnOpen(const OpenIslandDetailsPanelTutorialEvent& message) {
        heard.push_back("open " + message.ZoneId + " " + message.IslandZoneObjectId);
    }
    void OnOrderButton(const OrderListButtonInteractionTutorialEvent& message) {
        heard.push_back(Word("order " + message.buttonId, message.isInteractable));
    }

    // Each handler appends here, so the order of the entries is the order in which the messages
    // arrived.
    std::vector<std::string> heard;

private:
    // Word("hints", true) gives "hints on" and Word("hints", false) gives "hints off".
    static std::string Word(const std::string& what, bool on) { return what + (on ? " on" : " off"); }
};

// Switches whose effect can be read from a service go through the table. The others are checked by
// the message they send, with a listener in place of the screens.
TEST_F(TutorialActionHandlerSystemTest, EverySwitchIsUndoneByItsTwin) {
    // One gesture service is checked for all that the handler holds. at(0) throws if there is
    // none, so the test fails here and does not read past the end.
    GestureService& gestures = *actions.gestureServices.at(0);
    LevelPersistentSystem& persistence = Get<LevelPersistentSystem>();
    ObjectSelectorHUDSystem& selector = Get<ObjectSelectorHUDSystem>();
    CrewControlSystem& crew = Get<CrewControlSystem>();
    GUIService& gui = Get<GUIService>();
    struct Case {
        const char* on;
        const char* off;
        // Tells whether the effect of the first action holds, not whether the named thing is
        // enabled: for "disablePinch" it is true while pinching is off.
        std::function<bool()> isOn;
    };
    const std::vector<Case> cases = {
        {"disableGestures", "enableGestures", [&] { return !gestures.enableDrag && !gestures.enableTapUp; }},
        {"disableGestureHold", "enableGestureHold", [&] { return !gestures.enableHold; }},
        {"disablePinch", "enablePinch", [&] { return !gestures.enablePinch; }},
        {"lockCamera", "unlockCamera", [&] { return camera.lockCamera; }},
        {"ignoreCameraBoundaries", "considerCameraBoundaries", [&] { return camera.ignoreBoundaries; }},
        {"disableShipCamera", "enableShipCamera", [&] { return Get<ShipCameraSystem>().disable; }},
        {"lockGrid", "unlockGrid", [&] { return AllCellsLocked(true); }},
        {"lockPersistence", "unlockPersistence", [&] { return !persistence.enablePersistence; }},
        {"lockSelectedHUD", "unlockSelectedHUD", [&] { return selector.lockSelection && crew.lockCrewSelection; }},
        {"lockCrewHUD", "unlockCrewHUD", [&] { return crew.lockCrewSelection; }},
        {"disableInteraction", "enableInteraction",
         [&] { return gui.IsPanelOpen(Constants::PANEL_ID_INTERACTION_BLOCKER); }},
    };
    // Each row is undone before the next one runs. This matters for "lockSelectedHUD" and
    // "lockCrewHUD", which share crew.lockCrewSelection: a lock left over from the first would
    // make the second look as if it worked.
    for (const Case& each : cases) {
        Run({each.on});
        EXPECT_TRUE(each.isOn()) << each.on;
        Run({each.off});
        EXPECT_FALSE(each.isOn()) << each.off;
    }
    // A switch that set its flag but also raised a report would fail here.
    EXPECT_TRUE(reports.TakeAll().empty());

    IMessageBrokerService& broker = Get<IGameServices>().MessageBrokerService();
    TutorialListener screens;
    broker.Subscribe(&screens, &TutorialListener::OnHints);
    broker.Subscribe(&screens, &TutorialListener::OnBanner);
    broker.Subscribe(&screens, &TutorialListener::OnFill);
    broker.Subscribe(&screens, &TutorialListener::OnTravel);
    broker.Subscribe(&screens, &TutorialListener::OnSkirmish);
    broker.Subscribe(&screens, &TutorialListener::OnDetails);
    broker.Subscribe(&screens, &TutorialListener::OnObject);
    broker.Subscribe(&screens, &TutorialListener::OnIsland);
    broker.Subscribe(&screens, &TutorialListener::OnOpen);
    broker.Subscribe(&screens, &TutorialListener::OnOrderButton);
    // The two "lookAtTemporal..." actions carry no argument and take their target from here, so it
    // has to be set before the list runs. Both then name "tribe_camp".
    actions.SetTemporalObjectToLookAt("tribe_camp");
    Run({"disableHints", "enableHints", "disableCloudBannerHud", "enableCloudBannerHud", "disableOrderHudFillButtons",
         "enableOrderHudFillButtons", "disableQuickTravelSpawnsInIsland", "enableQuickTravelSpawnsInIsland",
         "pauseSkirmishFinishCondition", "unpauseSkirmishFinishCondition", "disableIslandLevelDetails",
         "enableIslandLevelDetails", "lookAtTemporalZoneMapObject", "lookAtTemporalZoneMapIsland",
         "lookAtZoneMapObject?fort_1", "lookAtZoneMapIsland?island_2", "openIslandDetailsPanel?zone_1-island_2",
         "DisableOrderListButtonId?fill", "EnableOrderListButtonId?fill"});
    // One entry is expected for each action, in the same order, so a missing message fails as
    // surely as an extra one. In "openIslandDetailsPanel?zone_1-island_2" the dash parts zone from
    // island, and the underscores belong to the ids.
    EXPECT_THAT(screens.heard,
                testing::ElementsAre("hints off", "hints on", "banner off", "banner on", "fill off", "fill on",
                                     "travel off", "travel on", "paused on", "paused off", "details_locked on",
                                     "details_locked off", "object tribe_camp", "island tribe_camp", "object fort_1",
                                     "island island_2", "open zone_1 island_2", "order fill off", "order fill on"));
    // The subscriptions were made with the address of a local, so they are ended before it goes
    // out of scope.
    broker.UnsubscribeAll(&screens);
}

TEST_F(TutorialActionHandlerSystemTest, ActionsWithAnArgumentReachWhatTheyName) {
    GUIService& gui = Get<GUIService>();
    // The two lookups match the argument "level_hud.reputation_info": the panel stands before the
    // dot and the view after it.
    const Handle<GUIButtonView> info =
        gui.GetPanelView<GUIPanelView>("level_hud")->GetView<GUIButtonView>("reputation_info");
    // The checks below dereference info, so the test has to stop here if the button was not found.
    ASSERT_TRUE(info);
    const auto usable = [&] { return info->button->Interactable(); };
    Run({"disableButton?level_hud.reputation_info"});
    EXPECT_FALSE(usable());
    // The button is enabled by name first, so that "disableAllUIButtons" has to account for the
    // result. Without that the check would pass on what the step before left behind.
    Run({"enableButton?level_hud.reputation_info", "disableAllUIButtons"});
    EXPECT_FALSE(usable()) << "the HUD belongs to the state";
    // Being usable and being shown are separate: after this list the button is interactable again
    // while its node is inactive.
    Run({"enableAllUIButtons", "deactivateUIButton?level_hud.reputation_info"});
    EXPECT_TRUE(usable());
    EXPECT_FALSE(info->GetNode().ActiveSelf());
    Run({"activateUIButton?level_hud.reputation_info"});
    EXPECT_TRUE(info->GetNode().ActiveSelf());

    Run({"openGUIPanel?inventory_panel"});
    EXPECT_TRUE(gui.IsPanelOpen("inventory_panel"));
    Run({"closeGUIPanel?inventory_panel", "closeGUIPanel?quest_panel"});
    EXPECT_FALSE(gui.IsPanelOpen("inventory_panel")) << "and a panel that is not open is left alone";
    // Opened directly and as a global panel, to have one that does not belong to the state.
    // "level_hud" does, and is not expected to close.
    gui.OpenPanelView("inventory_panel", /*isGlobal=*/true);
    Run({"closeAllNonStatePanels"});
    EXPECT_FALSE(gui.IsPanelOpen("inventory_panel"));

    // The finger can be sent to an object by its id, to a view inside a panel, or to a pair of
    // screen numbers. Each is taken away again before the next, so a pointer left over cannot pass
    // for a new one.
    for (const char* finger :
         {"pointFinger?wood_0", "pointFinger?level_hud.reputation_info", "pointFingerScreen?300_400"}) {
        Run({finger});
        player.Step(2);
        EXPECT_TRUE(player.Sees("finger_pointer")) << finger;
        Run({"disablePointFinger"});
        player.Step(2);
        EXPECT_FALSE(player.Sees("finger_pointer")) << finger;
    }
    Run({"pointFinger?mail_building_0"});
    player.Step(2);
    EXPECT_FALSE(player.Sees("finger_pointer")) << "an object on another island is not pointed at";
    EXPECT_TRUE(reports.TakeAll().empty());
    // A dash parts the two ends when they are objects. The screen form parts them with a colon, as
    // a dash there is a minus sign: "-200_0:200_0" runs from x -200 to x 200 at y 0.
    for (const char* finger : {"slideFinger?wood_0-wood_0", "slideFingerScreen?-200_0:200_0"}) {
        Run({finger});
        player.Step(2);
        EXPECT_TRUE(player.Sees("finger_slider")) << finger;
        Run({"disableSlideFinger"});
        player.Step(2);
        EXPECT_FALSE(player.Sees("finger_slider")) << finger;
    }

    // The grid is locked first, so an open cell under the log can be put down to "lookAt".
    Run({"lockGrid", "lookAt?wood_0"});
    const Ref<GameEntity> log = Get<SceneSystem>().GetEntityWithObjectId("wood_0");
    EXPECT_FALSE(log->grid().cells.front()->cell().lockCell) << "the cell looked at is opened";
    // The underscore parts x from z, so "3_-2" has to bring the camera to x 3 and z -2. The camera
    // moves over time, hence the wait before its position is read.
    Run({"unlockGrid", "lookAtPos?3_-2"});
    player.Wait(1.5);
    EXPECT_NEAR(camera.position().x, 3, 0.01);
    EXPECT_NEAR(camera.position().z, -2, 0.01);
    // Here the target is found by its type and not by its object id. The camera's x must come to
    // the HUD pivot of the log, which has that type.
    Run({"lookAtType?" + log->typeId()});
    player.Wait(1.5);
    EXPECT_NEAR(camera.position().x, log->HUDPivot().x, 0.01);

    const Handle<Script> inventory = gui.GetPanelView<GUIPanelView>("level_hud")->GetView("inventory_button");
    ASSERT_TRUE(inventory);
    // Hidden by hand, so that finding the button active afterwards proves that
    // "callCommand?ui_enable_inventory_HUD" ran.
    inventory->GetNode().SetActive(false);
    // The recorder has to exist before the list runs, as "tutorialEnded" sends its message while
    // the list is handled.
    EventRecorder<std::string> messages({Constants::EVENT_TUTORIAL_MESSAGE});
    // The command, the ended message, the forced completion and the dialog are checked by their
    // effects below. The rest, such as "executeAudio" and "crewFreeze", are checked for raising no
    // report.
    Run({"tutorialEnded", "disablePathMarker", "callCommand?ui_enable_inventory_HUD",
         "forceCompleteTutorial?sail_tutorial", "startDialog?bottle_0", "executeAudio?splash", "selectObjectHUD?wood_0",
         "crewFreeze", "crewUnfreeze"});
    EXPECT_TRUE(inventory->GetNode().ActiveSelf()) << "the command ran";
    EXPECT_THAT(messages.values, testing::ElementsAre("tutorialEnded"));
    EXPECT_TRUE(Get<DataProviderSystem>().IsTutorialComplete("sail_tutorial"));
    EXPECT_TRUE(gui.IsPanelOpen(Constants::PANEL_ID_DIALOGS));
    EXPECT_TRUE(reports.TakeAll().empty());

    const std::string type = "lookAtTypeWithHudId?" + log->typeId();
    // The argument has two parts, type and HUD id, parted by a second question mark. A matching id
    // raises nothing, an id that no entity has gives the "type entity is null" report, and a
    // missing id gives the general error.
    Run({type + "?" + Get<HUD_Service>().GetHUDID(log), type + "?no_such_hud", type});
    EXPECT_EQ(reports.Take("lookAtTypeWithHud - type entity is null"), 1);
    EXPECT_EQ(reports.Take("[TUTORIAL] TutorialActionHandlerSystem Error"), 1) << "the one without a HUD id";
    // Take removes the reports that it counts, so nothing may be left once the two expected ones
    // are gone. This also shows that the first of the three actions went through.
    EXPECT_TRUE(reports.TakeAll().empty());
}

TEST_F(TutorialActionHandlerSystemTest, AtSeaTheActionsMoveTheCameraMarkThePathAndHoldTheIslandsAndTheChart) {
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen("zone_level_0_rev", true, [&] { arrived = true; });
    // The wait asks for the ship as well as for the end of the load, because the lines below
    // dereference it.
    player.WaitUntil("the Shallows", [&] { return arrived && Get<SceneSystem>().GetPlayerShip(); });
    player.Wait(2);
    const Ref<GameEntity> ship = Get<SceneSystem>().GetPlayerShip();
    Run({"lookAtPlayerShip"});
    player.Wait(1.5);
    // At sea the camera does not rest on the ship's pivot itself but on the pivot moved by
    // cartCameraPosOffset, so the offset has to be added before comparing.
    const Vector3 aim = ship->HUDPivot() + Vector3(Get<DataProviderSystem>().GetGameConfig()->cartCameraPosOffset);
    EXPECT_NEAR(camera.position().x, aim.x, 0.1);
    EXPECT_NEAR(camera.position().z, aim.z, 0.1);

    const Ref<GameEntity> cay = Get<SceneSystem>().GetEntityWithObjectId("island_0");
    ASSERT_TRUE(cay);
    const Handle<IslandHUD> marker = Get<HUD_Service>().GetHUD<IslandHUD>(cay);
    ASSERT_TRUE(marker);
    // The general switch and the one for a single island act on the same answer, and the later
    // action wins: "enableIsland?island_0" opens this island although all were closed, and
    // "enableEntranceInIsland" opens it again after it was closed by name.
    Run({"disableEntranceInIsland"});
    EXPECT_FALSE(marker->canEnterLevel());
    Run({"enableIsland?island_0"});
    EXPECT_TRUE(marker->canEnterLevel());
    Run({"disableIsland?island_0"});
    EXPECT_FALSE(marker->canEnterLevel());
    Run({"enableEntranceInIsland"});
    EXPECT_TRUE(marker->canEnterLevel());

    PathMarkerSystem& path = Get<PathMarkerSystem>();
    Run({"drawPathInZoneTo?island_0"});
    // The id in the action must lead to the very entity found above, and to no other.
    EXPECT_THAT(path.MarkedEntities(), testing::ElementsAre(cay));
    Run({"disablePathMarker"});
    EXPECT_TRUE(path.MarkedEntities().empty());

    Get<GUIService>().OpenPanelView(Constants::PANEL_ID_ZONE_MAP);
    // The chart's view is fetched once its close button has been found, so the panel is up before
    // the scroll actions are sent and the pointer is used.
    player.WaitFor("zone_map_panel/closeButton");
    const auto chart = Get<GUIService>().GetPanelView<ZoneMapViewPresenter>(Constants::PANEL_ID_ZONE_MAP);
    Run({"disableWorldMapScroll"});
    EXPECT_FALSE(chart->ScrollingUnlocked());
    Run({"enableWorldMapScroll"});
    EXPECT_TRUE(chart->ScrollingUnlocked());
    EXPECT_THAT(reports.TakeAll(), testing::IsEmpty());
}

TEST_F(TutorialActionHandlerSystemTest, EachSailAfterTheRaidersAreNamedPointsTheWayToThemUntilBothHaveSunk) {
    // Once Marlow has named the raiders, each sail in the Shallows marks them; the words go, the arrow stays.
    Get<TutorialService>().ForceCompleteTutorial("start_chapter_G", /*flush=*/false);
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen("zone_level_0_rev", true, [&] { arrived = true; });
    player.WaitUntil("the Shallows", [&] { return arrived && Get<SceneSystem>().GetPlayerShip(); });
    player.WaitUntil("the lesson", [&] { return Get<TutorialService>().IsTutorialActive(); });
    player.Wait(1);
    const std::vector<Ref<GameEntity>> marked = Get<PathMarkerSystem>().MarkedEntities();
    // An assertion that stops the test, as at(0) and at(1) below need two entries.
    ASSERT_EQ(marked.size(), 2u);
    // Both raiders carry the same object id, so neither the count nor the id would show one raider
    // marked twice. Comparing the entities does.
    EXPECT_NE(marked.at(0), marked.at(1));
    for (const Ref<GameEntity>& each : marked) {
        EXPECT_EQ(each->objectId(), "zone_enemy_bully");
    }
    player.Tap(Vector2(Screen::Width() / 2.0f, Screen::Height() / 2.0f));
    player.WaitUntil("the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); });
    // The marks have to outlast the tutorial that set them: the tap ended it, and both raiders are
    // still marked.
    EXPECT_EQ(Get<PathMarkerSystem>().MarkedEntities().size(), 2u);

    // Put in before the fight is over, the next sail marks them again.
    const auto sail = [&](const std::string& levelId) {
        // The loader's callback writes to this local by reference, so the lambda waits for it
        // before returning.
        bool there = false;
        Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { there = true; });
        player.WaitUntil(levelId, [&] { return there; });
    };
    sail("island_level_tut_rev_3");
    // Tapping the words away must not record "raiders_route", since a recorded tutorial would not
    // start again on the next sail.
    EXPECT_FALSE(Get<DataProviderSystem>().IsTutorialComplete("raiders_route"));
    sail("zone_level_0_rev");
    player.WaitUntil("the lesson again", [&] { return Get<TutorialService>().IsTutorialActive(); });
    player.Wait(1);
    EXPECT_EQ(Get<PathMarkerSystem>().MarkedEntities().size(), 2u);
    player.Tap(Vector2(Screen::Width() / 2.0f, Screen::Height() / 2.0f));
    player.WaitUntil("the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); });

    // With both sunk, Marlow's words put the arrow away for good.
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("complete_chapter_G"));
    // No tap is needed here: loading "complete_chapter_G" has to record the route and clear the
    // marks within two steps.
    player.Step(2);
    EXPECT_TRUE(Get<DataProviderSystem>().IsTutorialComplete("raiders_route"));
    EXPECT_TRUE(Get<PathMarkerSystem>().MarkedEntities().empty());
    EXPECT_THAT(reports.TakeAll(), testing::IsEmpty());
}

// The flotsam chapter opens only once Wren's hull is built, so the crates that the raiders spill bob by with nothing on
// Tasks about them. Marlow's words as the second sinks say so, or the fishing reads as broken.
TEST_F(TutorialActionHandlerSystemTest, AsTheRaidersSinkMarlowSaysThatTheirCratesWaitForTheSloop) {
    // The words checked below are true only while chapter_H requires chapter_wren_1. That is
    // asserted first, so a change to the chapter's requirements fails here and points to the words
    // that depend on it.
    const Ref<ChapterData> flotsam = Get<DataProviderSystem>().GetChapterData("chapter_H");
    ASSERT_TRUE(flotsam);
    ASSERT_TRUE(Lists::Contains(flotsam->requiredChapters, "chapter_wren_1"));
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("complete_chapter_G"));
    player.WaitUntil("Marlow's words", [&] { return Get<TutorialService>().IsTutorialActive(); });
    // The text is read once and not waited for, so the words get time to come up first.
    player.Wait(3);
    const std::string words = player.Tree();
    EXPECT_TRUE(Strings::Contains(words, "crates") && Strings::Contains(words, "sloop")) << words;
    EXPECT_THAT(reports.TakeAll(), testing::IsEmpty());
}

// Leaving the Shallows for Gull Rock lost the raiders, whose posts sent new ones only a minute or so later. Back at
// sea Marlow said that the arrow pointed at them, and no arrow was drawn.
TEST_F(TutorialActionHandlerSystemTest, TheRaidersLeftAfloatAreThereOnTheWayBackForTheArrow) {
    const auto sail = [&](const std::string& levelId) {
        bool arrived = false;
        Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
        player.WaitUntil(levelId, [&] { return arrived; });
    };
    sail("zone_level_0_rev");
    player.Wait(3);
    // Both raiders must be there before the ship leaves. Otherwise the count after the return
    // would not show whether they had been kept.
    ASSERT_EQ(Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully").size(), 2u);
    sail("island_level_tut_rev_3");
    // Recorded only after the first visit to the sea, so that the lesson comes up on the way back,
    // with the raiders met before still afloat.
    Get<TutorialService>().ForceCompleteTutorial("start_chapter_G", /*flush=*/false);

    sail("zone_level_0_rev");
    player.WaitUntil("the lesson", [&] { return Get<TutorialService>().IsTutorialActive(); });
    player.Wait(1);
    // Presence and marking are checked apart, so a failure tells whether the raiders or their
    // marks are missing.
    EXPECT_EQ(Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully").size(), 2u);
    EXPECT_EQ(Get<PathMarkerSystem>().MarkedEntities().size(), 2u);
}

// Gull Rock wears no name before a visit. Whether its chapter opened at sea or on the cay, each sail until the ship
// has landed there draws the arrow from her to the rock; on the rock it is gone, and Marlow's words there end it.
TEST_F(TutorialActionHandlerSystemTest, TheArrowToGullRockIsDrawnOnEachSailUntilTheShipHasLandedThere) {
    const auto sail = [&](const std::string& levelId) {
        bool there = false;
        Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { there = true; });
        player.WaitUntil(levelId, [&] { return there; });
    };
    const auto putTheWordsAway = [&] {
        // A trigger that comes while a step is still fading in is lost, as TutorialServiceTest
        // shows, so a second passes before the tap.
        player.Wait(1);
        player.Tap(Vector2(Screen::Width() / 2.0f, Screen::Height() / 2.0f));
        player.WaitUntil("the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); });
    };
    TutorialService& tutorials = Get<TutorialService>();
    PathMarkerSystem& path = Get<PathMarkerSystem>();
    // Puts the game at the point where the way to Gull Rock is shown at sea; the loop below waits
    // for that tutorial on both sails.
    tutorials.ForceCompleteTutorial("start_chapter_D", /*flush=*/false);
    // Round 0 leaves for "island_level_0", which is not the rock, so the arrow must come back on
    // the next sail. Round 1 lands on "island_level_tut_rev_3", the rock itself.
    for (int sails = 0; sails < 2; ++sails) {
        sail("zone_level_0_rev");
        player.WaitUntil("the way to Gull Rock", [&] { return tutorials.IsTutorialActive(); });
        putTheWordsAway();
        player.Step(2);
        // Looked up in each round, because the zone has been loaded again and the target must be
        // the entity of this load.
        const Ref<GameEntity> rock = Get<SceneSystem>().GetEntityWithObjectId("island_tut_rev_3");
        ASSERT_TRUE(path.Marker()) << sails;
        EXPECT_EQ(path.Marker()->markerPath().target, rock);
        // The start is checked too, as a path with the right target could still begin somewhere
        // else.
        EXPECT_EQ(path.Marker()->markerPath().from, Get<SceneSystem>().GetPlayerShip());
        sail(sails == 0 ? "island_level_0" : "island_level_tut_rev_3");
        // The marker goes on either island. After round 0 this does not end the route, since the
        // next sail has to draw it again.
        EXPECT_FALSE(path.Marker());
    }
    // The words spoken on the rock are loaded by hand. Once they have begun and been completed,
    // "gull_rock_route" must be recorded, and that keeps the next sail free of the arrow.
    ASSERT_TRUE(tutorials.TryLoadTutorial("start_chapter_E"));
    player.Step(2);
    tutorials.CompleteCurrentTutorial();
    EXPECT_TRUE(Get<DataProviderSystem>().IsTutorialComplete("gull_rock_route"));
    sail("zone_level_0_rev");
    // Nothing is expected to happen, so there is no event to wait for. The steps give a lesson the
    // chance to start wrongly.
    player.Step(5);
    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_FALSE(path.Marker());
}

// Raiders sunk before Marlow names them are still being manned again on their posts when the lesson's sail marks
// them. The arrow found nothing then, and the new crews that put out a minute later were left to be met by chance.
TEST_F(TutorialActionHandlerSystemTest, RaidersSunkBeforeTheLessonAreMarkedOnceTheirPostsSendNewOnes) {
    const auto sail = [&](const std::string& levelId) {
        bool arrived = false;
        Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
        player.WaitUntil(levelId, [&] { return arrived; });
    };
    // Looked up afresh on each call, because the raiders are sunk and replaced during the test and
    // a kept list would go stale.
    const auto raiders = [&] { return Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully"); };
    sail("zone_level_0_rev");
    player.WaitUntil("the raiders", [&] { return raiders().size() == 2; });
    for (const Ref<GameEntity>& raider : raiders()) {
        raider->zoneObjectStats().Hp = 0;
    }
    // An empty list also counts as both sunk, so it does not matter whether sunk raiders stay in
    // the scene or have been removed from it.
    player.WaitUntil("both sunk", [&] { return !Lists::Any(raiders(), [](const auto& r) { return r->IsAfloat(); }); });
    sail("island_level_tut_rev_3");
    // Recorded after both have sunk, so that the lesson starts on a sail with no raider to mark.
    Get<TutorialService>().ForceCompleteTutorial("start_chapter_G", /*flush=*/false);

    sail("zone_level_0_rev");
    player.WaitUntil("the lesson", [&] { return Get<TutorialService>().IsTutorialActive(); });
    player.Wait(1);
    player.Tap(Vector2(Screen::Width() / 2.0f, Screen::Height() / 2.0f));
    player.WaitUntil("the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); });
    PathMarkerSystem& path = Get<PathMarkerSystem>();
    EXPECT_TRUE(path.MarkedEntities().empty());
    // This wait is given a limit of its own, 150, since the posts take a minute or so to send new
    // crews.
    player.WaitUntil(
        "new crews", [&] { return raiders().size() == 2; }, 150);
    player.Step(2);
    // The lesson ended before the new crews appeared and no action has been run since, so the
    // marks have to come from the marker system following the raiders by itself.
    ASSERT_EQ(path.MarkedEntities().size(), 2u);
    // The arrow leads to the nearer of the two first.
    const Vector3 ship = Get<SceneSystem>().GetPlayerShip()->position();
    // The squared distance is enough to tell which is nearer: distances of 3 and 4 give 9 and 16,
    // in the same order. The check below allows for a tie.
    const auto away = [&](const Ref<GameEntity>& raider) { return (raider->position() - ship).SqrMagnitude(); };
    EXPECT_LE(away(path.MarkedEntities().at(0)), away(path.MarkedEntities().at(1)));
    ASSERT_TRUE(path.Marker());
    EXPECT_EQ(path.Marker()->markerPath().target, path.MarkedEntities().at(0));
}

TEST_F(TutorialActionHandlerSystemTest, TheGameIsNotSavedByATutorialWhileItStillLoads) {
    LevelPersistentSystem& persistence = Get<LevelPersistentSystem>();
    // enablePersistence serves as the sign of a save: the lock sets it to false, and a
    // "forceSaveGame" that goes through leaves it true.
    Run({"lockPersistence"});
    Get<TutorialService>().isGameInitialising = true;
    Run({"forceSaveGame"});
    EXPECT_FALSE(persistence.enablePersistence);
    // The flag is all that changes between the two runs, so the different outcome comes from it.
    Get<TutorialService>().isGameInitialising = false;
    Run({"forceSaveGame"});
    EXPECT_TRUE(persistence.enablePersistence);
}

TEST_F(TutorialActionHandlerSystemTest, ADropNamesItsTileTypeToTheTutorial) {
    TutorialService& tutorials = Get<TutorialService>();
    // Replaces the game's own tutorials, as the next statement does their steps, so that "go" can
    // start nothing but this one.
    tutorials.availableTutorials = {
        MakeRef<ActiveTutorial>(FromJson<Ref<TutorialData>>(R"({"id":"drop","trigger":"go"})", "test"))};
    tutorials.allTutSteps = {FromJson<Ref<TutorialStep>>(
        R"({"id":"drop","index":0,"successTrigger":"droppedOnTileType?grid_sand"})", "test")};
    Run({"notifyTutorial?go"});
    // Lets the step get past its entry, as a trigger that comes too early would be lost and the
    // drop would go unnoticed.
    player.Step(2);
    // The tile type becomes the part after the question mark. "grid" is the beginning of
    // "grid_sand", so a match on the beginning alone would end the tutorial here; the whole type
    // has to agree.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ENTITY_DROP_TO_CELL, "grid");
    EXPECT_TRUE(tutorials.IsTutorialActive());
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ENTITY_DROP_TO_CELL, "grid_sand");
    player.Step(2);
    EXPECT_FALSE(tutorials.IsTutorialActive());
}

TEST_F(TutorialActionHandlerSystemTest, TheMaskIsPlacedByItsAnchorOnTheReferenceScreen) {
    DataBindingService& binding = Get<DataBindingService>();
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH,
                    std::optional<Services::Rect>(Services::Rect(0, 0, 200, 100)));
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, UIAnchor::Center);
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH, std::pair<std::string, std::string>());
    Get<GUIService>().OpenPanelView(Constants::PANEL_VIEW_ID_TUTORIAL, true);
    player.Step(2);
    const auto mask = Get<GUIService>()
                          .GetPanelView<GUIPanelView>(Constants::PANEL_VIEW_ID_TUTORIAL)
                          ->GetView("mask")
                          ->GetScript<MaskBindingComponent>();
    // The same values are given again now that the panel is open, so the check does not depend on
    // whether the script read those set before it existed.
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH,
                    std::optional<Services::Rect>(Services::Rect(0, 0, 200, 100)));
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, UIAnchor::Center);
    ASSERT_TRUE(mask->mask);
    // A box of 200 by 100 centred on the 1920 by 1080 reference screen starts at (1920 - 200) / 2
    // = 860 and (1080 - 100) / 2 = 490.
    EXPECT_FLOAT_EQ(mask->mask->x, 860);
    EXPECT_FLOAT_EQ(mask->mask->y, 490);
    // An optional without a rectangle takes the mask away; it is not the same as a rectangle of
    // size zero.
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH, std::optional<Services::Rect>());
    EXPECT_FALSE(mask->mask);

    // A named view gives its own rectangle; one pinned by its top edge is lit from that edge down.
    const Handle<RectTransform> box = mask->GetScript<RectTransform>();
    ASSERT_TRUE(box);
    // Puts the pivot in the middle of the top edge, so the node's position is that of the top edge
    // and not of the centre.
    box->SetPivot({0.5f, 1.0f});
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH,
                    std::pair<std::string, std::string>(Constants::PANEL_VIEW_ID_TUTORIAL, "mask"));
    ASSERT_TRUE(mask->mask);
    // With a height of 0 the top and bottom edges would fall together, and the check below could
    // not tell them apart.
    ASSERT_GT(mask->mask->height, 0);
    // Turns screen pixels into reference units. On a screen 720 high, a y of 360 becomes 360 / 720
    // * 1080 = 540.
    const float top = box->GetNode().Position().y / Screen::Size().y * 1080;
    // Here y is the lower edge and grows upwards, so y plus height gives the top edge. Treating
    // the pivot as the centre would put the mask half its height too high.
    EXPECT_NEAR(mask->mask->y + mask->mask->height, top, 0.5f);
    Get<GUIService>().ClosePanelView(Constants::PANEL_VIEW_ID_TUTORIAL);
}

}  // namespace

}  // namespace brinehold
