#include "ui/gui/GUIService.h"

#include <gmock/gmock.h>

#include "data/records/gui/GUISubstate.h"
#include "platform/core/Variant.h"
#include "platform/inject/Container.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialService.h"
#include "support/EventRecorder.h"
#include "support/TablesTest.h"
#include "support/platform/Frames.h"
#include "ui/gui/GUIViews.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what its panel is told into a shared diary.
struct Diarist : IGUIController {
    Diarist(std::string panelId, std::vector<std::string>& diary) : panelId(std::move(panelId)), diary(diary) {}

    void OnRefresh() override { diary.push_back("refresh " + panelId); }
    void OnDisappear() override { diary.push_back("hide " + panelId); }
    void OnTearDown() override { diary.push_back("end " + panelId); }

    // The entry is written before the hook runs, so whatever the hook closes is noted after this
    // panel's own "show".
    void OnAppear() override {
        diary.push_back("show " + panelId);
        Invoke(onAppear);
    }

    std::string panelId;
    std::vector<std::string>& diary;
    Action<> onAppear;
};

class GUIServiceTest : public TablesTest {
protected:
    GUIServiceTest() {
        Templates::Add("test/blank", R"(<box script="GUIPanelView"/>)");
        // Two views share one id on purpose. They differ in how they start: the first asks to be
        // disabled by its script, the second is merely inactive in the markup.
        Templates::Add("test/parts", R"(
            <box script="GUIPanelView">
              <box name="first" script="GUIRectView" id="twin" awakeEnabled="false"/>
              <box name="second" script="GUIRectView" id="twin" active="false"/>
              <toggle name="flag" script="GUIToggleView"/>
            </box>)");
        Templates::Add("test/timed", R"(<box script="GUIPanelView TimedCloseView" timeVisible="1"/>)");
        Templates::Add("test/dialog", R"(<dialog script="GUIPanelView" titleText="Chest" close="closeButton"/>)");
        Templates::Add("test/screen", R"(<screen script="GUIPanelView" titleText="Chart"/>)");
        // Only "purse" is built at startup. No template is registered for "lost", so opening it
        // fails. The rows without a canvasId land on the panel layer.
        GiveTable<GUIPanelsRoot>("gui_panels_root", R"([
            {"panelId": "purse", "templatePath": "test/blank", "canvasId": "HUD", "shouldLoadOnStartup": true},
            {"panelId": "tools", "templatePath": "test/blank", "canvasId": "HUD"},
            {"panelId": "helm", "templatePath": "test/blank", "canvasId": "HUD"},
            {"panelId": "shop", "templatePath": "test/blank", "canvasId": "PANEL"},
            {"panelId": "toast", "templatePath": "test/blank", "canvasId": "FLOATING_UI"},
            {"panelId": "parts", "templatePath": "test/parts"},
            {"panelId": "timed", "templatePath": "test/timed"},
            {"panelId": "lost", "templatePath": "test/lost"},
            {"panelId": "chest", "templatePath": "test/dialog"},
            {"panelId": "flag", "templatePath": "test/dialog"},
            {"panelId": "chart", "templatePath": "test/screen"},
            {"panelId": "notice", "templatePath": "test/dialog", "canvasId": "OVERLAY"}])");
        GiveTable<GUIStatesRoot>("gui_state_root", R"([
            {"state": "base", "defaultSubstate": "base"},
            {"state": "island", "defaultSubstate": "island"},
            {"state": "sea", "defaultSubstate": "sea"}])");
        // The additive states bring in the panels of other states: "sea" shows base's purse and
        // its own helm. "island" reaches the purse twice and even names itself, yet each panel
        // must be shown once.
        GiveTable<GUISubstateRoot>("gui_substate_root", R"([
            {"substate": "base", "activePanels": ["purse"]},
            {"substate": "island", "activePanels": ["tools", "purse"], "additiveStates": ["base", "island"]},
            {"substate": "sea", "activePanels": ["helm"], "additiveStates": ["base"]}])");

        Slot<Container>().BindSingle<TutorialService>();
        const Handle<Node> layers = Templates::Instantiate("gui/layers");
        Slot<Container>().BindSingle<GUIService>(
            GUIService::Settings{.panelLayer = layers->Find("panelLayer"),
                                 .hudLayer = layers->Find("hudLayer"),
                                 .overlayLayer = layers->Find("overlayLayer"),
                                 .floatingUiLayer = layers->Find("floatingUiLayer")});
        Start();
    }

    // Starting takes frames, so they are stepped here until the promise settles. The reload test
    // calls this a second time, after a teardown.
    void Start() {
        const Promise started = gui->Initialize();
        while (started.IsPending()) {
            StepFrames();
        }
    }

    void Watch(std::initializer_list<std::string> panelIds) {
        for (const std::string& panelId : panelIds) {
            // The first argument is the map's key, the other two build the diarist; watching a
            // panel again reuses the one it has. A std::map does not move its elements, so the
            // pointer given to the view stays good as more are added. Asking for the view does not
            // show the panel.
            gui->GetPanelView(panelId)->AssignController(&diarists.try_emplace(panelId, panelId, diary).first->second);
        }
    }

    // Empties the diary as it returns it, so each expectation covers only what happened since the
    // last one.
    std::vector<std::string> Told() { return std::exchange(diary, {}); }
    bool Shows(const std::string& panelId) { return gui->GetPanelView(panelId)->GetNode().ActiveInHierarchy(); }

    // The popup notes its name and parks its callback in finishPopup, so it counts as showing
    // until the test calls that. A lower priority number goes first.
    void Enqueue(const std::string& name, double priority) {
        const auto show = [this, name](Action<> done) {
            diary.push_back(name);
            finishPopup = std::move(done);
        };
        gui->AddEventToQueue({.panelDependencyId = "purse", .ignoreFloatingUI = true, .eventAction = show}, priority);
    }

    /// The panels whose close button shows, after the service's turn of the frame and the layout.
    std::vector<std::string> ClosersShown() {
        // The service decides here which frames are covered, so without this call a panel hidden
        // directly would not yet have uncovered the one below.
        gui->LateExecute();
        StepFrames(2);
        std::vector<std::string> panels;
        for (const VisibleWidget& widget : Widgets::Visible()) {
            if (widget.node->name == "closeButton") {
                // Climbs from the button to the nearest panel view and stops there, so a button
                // counts for one panel only.
                for (Handle<Node> node = widget.node; node; node = node->Parent()) {
                    if (node->FindScript<GUIPanelView>()) {
                        panels.push_back(node->name);
                        break;
                    }
                }
            }
        }
        return panels;
    }

    Injected<GUIService> gui;
    std::vector<std::string> diary;
    // Declared after the diary that its elements refer to, and therefore destroyed before it.
    std::map<std::string, Diarist> diarists;
    Action<> finishPopup;
};

TEST_F(GUIServiceTest, ViewsAreBuiltHiddenOnTheirLayerWhenFirstNeeded) {
    EXPECT_EQ(gui->HudLayer->ChildCount(), 1);
    EXPECT_FALSE(Shows("purse"));
    EXPECT_EQ(gui->PanelLayer->ChildCount(), 0);

    EventRecorder<Variant> tasks{"event_OpenPanel"};
    const Handle<GUIPanelView> shop = gui->OpenPanelView("shop");
    gui->OpenPanelView("parts");
    gui->OpenPanelView("shop");
    // Opening the shop again moves it in front of "parts", from index 0 to 1. It was already open,
    // so only the first two openings raise the event.
    EXPECT_EQ(&gui->PanelLayer->ChildAt(1), &shop->GetNode());
    ASSERT_EQ(tasks.values.size(), 2u);
    EXPECT_EQ(tasks.values.front().ToString(), "shop");
}

TEST_F(GUIServiceTest, AStateChangeKeepsSharedPanelsAndClosesTheRest) {
    Watch({"purse", "tools", "helm", "shop"});
    gui->ChangeState("island");
    EXPECT_THAT(Told(), ElementsAre("show purse", "show tools"));

    // Neither the current state nor an unknown one touches the panels. Only the forced change
    // below goes through them again, and it refreshes and shows them without hiding them first.
    gui->ChangeState("island");
    gui->ChangeState("nowhere");
    EXPECT_THAT(Told(), IsEmpty());
    gui->ChangeState("island", true);
    EXPECT_THAT(Told(), ElementsAre("refresh purse", "refresh tools", "show purse", "show tools"));

    gui->OpenPanelView("shop");
    gui->ChangeState("sea");
    // The purse belongs to both states, so it is refreshed and not hidden. The shop was opened as
    // part of the state and goes with it, in the order the panels were opened. The new state's
    // panels are shown after all the closing.
    EXPECT_THAT(Told(),
                ElementsAre("show shop", "refresh purse", "hide tools", "hide shop", "show purse", "show helm"));
    EXPECT_THAT(gui->StateActivePanels(), ElementsAre("purse", "helm"));
}

TEST_F(GUIServiceTest, APanelThatIsAlsoGlobalStaysVisibleThroughAStateChange) {
    gui->ChangeState("island");
    // The shop is now listed twice, once with the state and once outside it. The change to "sea"
    // ends only the first listing, so the panel must not be hidden.
    gui->OpenPanelView("shop", false);
    gui->OpenPanelView("shop", true);
    gui->ChangeState("sea");

    EXPECT_TRUE(Shows("shop"));
    EXPECT_TRUE(gui->AreNonStatePanelsOpen());
    // Panels named in the argument are left out of the question, and the shop is the only one
    // outside the state.
    EXPECT_FALSE(gui->AreNonStatePanelsOpen({"shop"}));
    gui->CloseAllNonStatePanels();
    EXPECT_FALSE(Shows("shop"));
    EXPECT_TRUE(Shows("helm"));
}

// The state's panels close from last to first, tools and then purse, and the shop outside the
// state closes last. After each closing, the panels still open are refreshed: two, then one, then
// none.
TEST_F(GUIServiceTest, ClosingEverythingGoesBackwardsAndRefreshesWhatIsLeft) {
    gui->ChangeState("island");
    gui->OpenPanelView("shop", true);
    Watch({"purse", "tools", "shop"});
    gui->CloseAllPanels(true);
    EXPECT_THAT(Told(),
                ElementsAre("hide tools", "refresh purse", "refresh shop", "hide purse", "refresh shop", "hide shop"));
}

TEST_F(GUIServiceTest, WhatShowsAndWhatIsListedAgreeWhenPresentersClosePanels) {
    Watch({"purse", "shop"});
    // Both hooks call back into the service while it is still opening panels. The purse closes the
    // tools during the very change that would show them, and the shop closes itself before its own
    // opening has returned.
    diarists.at("purse").onAppear = [this] { gui->ClosePanelView("tools"); };
    diarists.at("shop").onAppear = [this] { gui->ClosePanelView("shop"); };
    gui->ChangeState("island");
    gui->OpenPanelView("shop");

    EXPECT_THAT(gui->StateActivePanels(), ElementsAre("purse"));
    EXPECT_FALSE(Shows("tools"));
    EXPECT_FALSE(Shows("shop"));
}

TEST_F(GUIServiceTest, UnknownAndBrokenPanelsAreNeverListed) {
    // A service that was never initialized and an unknown id both give an empty handle. A panel
    // whose template is absent throws instead, and must not stay listed after that.
    EXPECT_FALSE(GUIService().OpenPanelView("shop", true));
    EXPECT_FALSE(gui->OpenPanelView("nothing"));
    EXPECT_THAT([&] { gui->OpenPanelView("lost"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("template not found in path test/lost")));
    EXPECT_THAT(gui->StateActivePanels(), IsEmpty());

    // Closing a node that belongs to no panel is reported and does not throw.
    gui->ClosePanelView(Node::Create("stranger"));
    reports.Take("Could not find panel stranger");
}

// Both popups depend on the purse, on the HUD layer. The shop on the layer above holds them back;
// the toast stays open throughout but is ignored by request. Two turns start just one popup, and
// "later" has to wait for finishPopup.
TEST_F(GUIServiceTest, PopupsWaitForHigherLayersAndForEachOther) {
    gui->OpenPanelView("shop");
    gui->OpenPanelView("toast");
    Enqueue("later", 2);
    Enqueue("sooner", 1);
    gui->LateExecute();
    EXPECT_THAT(Told(), IsEmpty());

    gui->ClosePanelView("shop");
    gui->LateExecute();
    gui->LateExecute();
    EXPECT_THAT(Told(), ElementsAre("sooner"));
    finishPopup();
    gui->LateExecute();
    EXPECT_THAT(Told(), ElementsAre("later"));
}

TEST_F(GUIServiceTest, AReloadDropsTheViewsAndThePopupsOfTheOldGame) {
    gui->ChangeState("base");
    // When the teardown comes, "showing" is unfinished and "stale" still waits. If the first
    // survived, "fresh" would be blocked; if the second did, its priority of 2 would put it ahead
    // of 3.
    Enqueue("showing", 1);
    Enqueue("stale", 2);
    gui->LateExecute();
    Watch({"purse"});
    gui->TearDown();
    EXPECT_THAT(Told(), ElementsAre("showing", "hide purse", "end purse"));
    EXPECT_EQ(gui->HudLayer->ChildCount(), 0);

    Start();
    Enqueue("fresh", 3);
    gui->LateExecute();
    EXPECT_THAT(Told(), ElementsAre("fresh"));
    EXPECT_FALSE(gui->CurrentState());
}

TEST_F(GUIServiceTest, ChildViewsAreFoundByIdAndStartAsTheyAsk) {
    const Handle<GUIPanelView> panel = gui->OpenPanelView("parts");
    const auto twins = GUIPanelView::GetAllChildrenViewSceneObjectsByIdFrom(&panel->GetNode(), "twin");
    ASSERT_EQ(twins.size(), 2u);
    // Opening the panel settles both: the view with awakeEnabled off ends up hidden, and the one
    // that was inactive in the markup is shown.
    EXPECT_FALSE(twins.at(0)->ActiveSelf());
    EXPECT_TRUE(twins.at(1)->ActiveSelf());

    // With a shared id, the first view in the tree is found, even though it is hidden. An unknown
    // id gives nothing, but a known id asked for as the wrong kind throws.
    EXPECT_EQ(panel->GetView<GUIRectView>("twin")->rectTransform->GetNode().name, "first");
    EXPECT_TRUE(panel->GetView<GUIToggleView>("flag")->toggle);
    EXPECT_FALSE(panel->GetView("missing"));
    EXPECT_THROW(panel->GetView<GUIButtonView>("twin"), Error);
}

// Counted from the second opening, the checks come at 20, 35 and 50 frames: open, fading, gone. If
// the first 20 frames counted too, the second check would come at 55, past the closing.
TEST_F(GUIServiceTest, ATimedPanelGetsItsWholeTimeWheneverItIsOpened) {
    gui->OpenPanelView("timed");
    StepFrames(20);
    gui->ClosePanelView("timed");
    gui->OpenPanelView("timed");
    StepFrames(20);
    EXPECT_TRUE(gui->IsPanelOpen("timed"));
    // Its time up, it fades, and takes touches until it has gone.
    StepFrames(15);
    ASSERT_TRUE(gui->IsPanelOpen("timed"));
    const auto alpha = [&] { return gui->GetPanelView("timed")->GetNode().GetOrAddScript<CanvasGroup>()->alpha; };
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    StepFrames(15);
    EXPECT_FALSE(gui->IsPanelOpen("timed"));
    // The fade has left the group nearly or fully transparent, so opening must put alpha back to
    // 1.
    gui->OpenPanelView("timed");
    EXPECT_EQ(alpha(), 1) << "seen again at the next opening";
}

}  // namespace

}  // namespace brinehold

namespace brinehold {
namespace {

// The chart is a full screen, chest and flag are dialogs on the same layer, and the notice lies on
// the overlay. Each opening must leave a single close button, that of the newest frame, and each
// closing must bring back the one below it.
TEST_F(GUIServiceTest, OnlyTheTopmostFrameShowsWhenADialogOpensOverAnother) {
    gui->OpenPanelView("chart");
    EXPECT_THAT(ClosersShown(), ElementsAre("chart"));
    gui->OpenPanelView("chest");
    EXPECT_THAT(ClosersShown(), ElementsAre("chest"));
    gui->OpenPanelView("flag");
    EXPECT_THAT(ClosersShown(), ElementsAre("flag"));
    gui->OpenPanelView("notice");
    EXPECT_THAT(ClosersShown(), ElementsAre("notice"));

    gui->ClosePanelView("notice");
    EXPECT_THAT(ClosersShown(), ElementsAre("flag"));
    // A presenter that hides its own panel uncovers the one below by the next frame.
    gui->GetPanelView("flag")->GetNode().SetActive(false);
    EXPECT_THAT(ClosersShown(), ElementsAre("chest"));
    // The flag is hidden but was not closed through the service. Closing it here ends its opening
    // properly, so that it can be opened afresh further down.
    gui->ClosePanelView("flag");
    gui->ClosePanelView("chest");
    EXPECT_THAT(ClosersShown(), ElementsAre("chart"));
    // Reopened over the screen, the dialog is the one that shows, and the screen comes back whole when it goes.
    gui->OpenPanelView("flag");
    EXPECT_THAT(ClosersShown(), ElementsAre("flag"));
    gui->ClosePanelView("flag");
    EXPECT_THAT(ClosersShown(), ElementsAre("chart"));
}

}  // namespace
}  // namespace brinehold
