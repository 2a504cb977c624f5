/*
 * Builds panels and small widgets from inline markup or loads them through the GUI service, drives
 * them by clicks, direct calls and passing frames, and checks texts, active flags and error
 * reports. The widgets read the game's shared records, so a test changes those records in place
 * and then lets the widget look again. Where a widget works over time, frames are stepped in
 * multiples of FramesPerSecond, which makes the waits readable as seconds.
 */
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "platform/scene/Templates.h"
#include "support/GameTest.h"
#include "support/platform/Frames.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/widgets/AudioViews.h"
#include "ui/widgets/TextTypingCarouselView.h"
#include "ui/widgets/TutorialShipOrderHint.h"

namespace brinehold {
namespace {

/// For what needs the game's own services.
class GameWidgetsTest : public GameTest {};

TEST_F(GameWidgetsTest, EveryPanelWakesAndEveryStateNamesRealPanels) {
    GUIService& gui = Get<GUIService>();
    gui.LoadAllPanelsDebug();
    for (const Ref<GUIState>& state : Get<DataProviderSystem>().GetAllGUIStates()) {
        for (const std::string& panelId : gui.GetAllPanels(*state)) {
            // Both ids go into the message, since the nested loops would not tell which state
            // names the bad panel.
            EXPECT_TRUE(gui.IsValidPanel(panelId)) << panelId << " in " << state->state;
        }
    }
}

TEST_F(GameWidgetsTest, AButtonClosesItsPanelUntilItsListenersAreReset) {
    GUIService& gui = Get<GUIService>();
    // The close button finds its panel by panelId, so the box it sits in need not be that panel;
    // loading_cloud is opened separately through the service.
    const auto panel = Templates::InstantiateText(R"(
        <box script="GUIPanelView">
          <button name="leave" script="GUIButtonView CloseButtonView" panelId="loading_cloud"/>
        </box>)")
                           ->GetScript<GUIPanelView>();
    const Handle<GUIButtonView> leave = panel->GetView<GUIButtonView>("leave");
    gui.OpenPanelView("loading_cloud");
    leave->button->Click();
    EXPECT_FALSE(gui.IsPanelOpen("loading_cloud"));

    int clicks = 0;
    // With true as the last argument the earlier listeners go, the closing one included. The panel
    // is opened again below, so that a click which still closed it would be noticed.
    leave->AddListener(
        this, [&] { ++clicks; }, true);
    gui.OpenPanelView("loading_cloud");
    leave->button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gui.IsPanelOpen("loading_cloud"));
}

TEST_F(GameWidgetsTest, AnUnknownSoundIsReportedOnlyWhenAShownViewAsksForIt) {
    const Handle<Node> node = Templates::InstantiateText(
        R"(<node script="AudioOnEnableView AudioTriggerView" audioId="unheard" active="false"/>)");
    node->GetScript<AudioTriggerView>()->TriggerAudio("unheard");
    node->SetActive(true);
    node->GetScript<AudioTriggerView>()->TriggerAudio("unheard");
    reports.Take("AudioService cannot execute invalid audio.");
}

TEST_F(GameWidgetsTest, TypingShowsWholeLettersAndOnlyTheLastTextCompletes) {
    const Handle<Node> node = Templates::InstantiateText(R"(<text script="TextTypingCarouselView" label="@."/>)");
    const auto typist = node->GetScript<TextTypingCarouselView>();
    typist->Init(Injected<IGameServices>().AsRef());
    // The next SetText follows before a frame has run, so this text is replaced before it is typed
    // and its handle must stay incomplete to the end.
    const auto dropped = typist->SetText("Hi");
    // In UTF-8 these three letters take three, four and one bytes. Cutting the text by bytes could
    // stop inside a letter, so the middle one shows whether typing goes by whole letters.
    const auto typed = typist->SetText("海\U0002000B!");

    StepFrames(FramesPerSecond / 2);
    EXPECT_EQ(node->GetScript<Text>()->GetText(), "海\U0002000B");
    // At 3.5 seconds in all the handle is still open and at 4 it is done, so completion falls
    // within that last half second.
    StepFrames(FramesPerSecond * 3);
    EXPECT_FALSE(typed->IsCompleted());
    StepFrames(FramesPerSecond / 2);
    EXPECT_TRUE(typed->IsCompleted());
    EXPECT_FALSE(dropped->IsCompleted());
}

TEST_F(GameWidgetsTest, TheShipHintShowsWhileTheOrderCanBeFilledUntilItIsOutgrown) {
    auto& game = Contexts::sharedInstance().game;
    // Ships that already exist lose their flag, which leaves the one created below as the single
    // ship the hint can find.
    for (const Ref<GameEntity>& other : game.GetEntities(GameMatcher::AllOf(GameMatcher::Ship))) {
        other->SetIsShip(false);
    }
    const Ref<GameEntity> ship = game.CreateEntity();
    ship->SetIsShip(true);
    ship->AddOrderList({.data = MakeRef<OrderListData>()});
    const Handle<Node> node =
        Templates::InstantiateText(R"(<node script="TutorialShipOrderHint"><node name="hintRoot"/></node>)");
    // Each call makes the hint decide anew from the data as it stands. ActiveSelf reads the flag
    // of hintRoot itself, whatever its parents are.
    const auto shows = [&] {
        node->GetScript<TutorialShipOrderHint>()->ToggleHint();
        return node->Find("hintRoot")->ActiveSelf();
    };
    const auto progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    progression->pirateLevel = 7;
    EXPECT_TRUE(shows());

    // Each block below spoils one condition: the state, then the cost, then an item that is not
    // there. The previous one is put right first, so that each refusal has a single cause.
    OrderListComponent& orders = ship->orderList();
    orders.currentState = OrderListState::UnderCompletion;
    EXPECT_FALSE(shows());
    orders.currentState = OrderListState::Order;
    orders.data->scCost = 1'000'000;
    EXPECT_FALSE(shows());
    orders.data->scCost = 0;
    orders.orderList.push_back(MakeRef<OrderListComponent::Order>("moon_rock", 0, 1));
    EXPECT_FALSE(shows());

    ship->Destroy();
    // Level 7 still allowed the hint. At 8 the whole node goes, not just its hintRoot, and the
    // handle then tests false.
    progression->pirateLevel = 8;
    StepFrames(FramesPerSecond * 2);
    EXPECT_FALSE(node);
}

}  // namespace

}  // namespace brinehold
