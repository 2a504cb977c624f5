#include <algorithm>
#include <cmath>

#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/Contexts.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Service.h"
#include "platform/render/Screen.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "support/StageTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class CountingHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override {
        HUD_Object::Setup(hudId, owner);
        ++setups;
    }
    void UpdateHUD() override { ++updates; }

    int setups = 0;
    int updates = 0;
};

REGISTER_SCRIPT(CountingHUD);

class HudServiceTest : public StageTest {
protected:
    HudServiceTest() {
        Templates::Add("huds", R"(<templates>
          <box name="counting" script="CountingHUD" anchor="center" pivot="bottom"><box name="Container" size="80 40"/></box>
          <box name="plain" script="HUD_Object" anchor="center"><box name="Container"/></box>
          <box name="scriptless"/>
          <box name="banner" script="HUD_Object" anchor="center" pivot="bottom">
            <box name="Container"><image name="words" size="80 40"/></box>
          </box>
          <box name="buttoned" script="HUD_Object" anchor="center" pivot="bottom">
            <box name="Container"><button name="go" size="80 40"/></box>
          </box>
        </templates>)");
        GiveAssets(R"([{"id": "counting", "path": "counting"}, {"id": "plain", "path": "plain"},
                       {"id": "scriptless", "path": "scriptless"}, {"id": "banner", "path": "banner"},
                       {"id": "buttoned", "path": "buttoned"}])");
        // The screen HUD, over the world's HUDs, with a button in the middle of the screen.
        screenHud = Templates::InstantiateText(R"(<canvas order="1"><button name="roster" size="300 200"/></canvas>)");
        Slot<Container>().BindSingle<GUIService>(
            GUIService::Settings{.contextHudLayer = Templates::InstantiateText("<canvas/>"), .hudLayer = screenHud});
        huds = &Run<HUD_Service>();
        entity->AddView({.view = view, .HUDPivot = view});
        cameras->SetIsometricCamera({});
        Wait(3);
    }

    void PlaceAtViewport(float x) { view->SetPosition(cameras->activeCamera()->ViewportToWorldPoint({x, 0.5f, 0})); }

    /// Another object with a HUD, at a point of the viewport.
    Handle<HUD_Object> Neighbour(const std::string& hudId, Vector2 at) {
        const Ref<GameEntity> other = Contexts::sharedInstance().game.CreateEntity();
        const Handle<Node> otherView = Node::Create();
        other->AddView({.view = otherView, .HUDPivot = otherView});
        otherView->SetPosition(cameras->activeCamera()->ViewportToWorldPoint(Vector3::FromXY(at)));
        return huds->AssignHUD(hudId, other);
    }

    static Rect RectOf(const Handle<HUD_Object>& hud, const char* part) {
        return hud->GetNode().FindDescendant(part)->GetScript<RectTransform>()->WorldRect();
    }

    static bool Seen(const Handle<HUD_Object>& hud, const char* part) {
        const Handle<Node> node = hud->GetNode().FindDescendant(part);
        return std::ranges::any_of(Widgets::Visible(), [&](const VisibleWidget& each) { return each.node == node; });
    }

    const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
    const Handle<Node> view = Node::Create();
    HUD_Service* huds = nullptr;
    Handle<Node> screenHud;
};

TEST_F(HudServiceTest, AHudStandsOverItsEntityUnderEitherCamera) {
    const Handle<HUD_Object> hud = huds->AssignHUD("counting", entity);
    view->SetPosition({2, 0, 1});
    for (int round = 0; round < 2; ++round) {
        Wait(4);
        const Rect shown = hud->GetScript<RectTransform>()->WorldRect();
        const Vector2 pivot = cameras->activeCamera()->WorldToScreenPoint(view->Position()).XY();
        EXPECT_LT(Vector2::Distance({shown.Center().x, shown.y}, pivot), 0.5f) << round;
        cameras->SetCartesianCamera();
    }
}

TEST_F(HudServiceTest, AHudIsHiddenFarOffScreenAndWhileLocked) {
    const auto hud = huds->AssignHUD<CountingHUD>("counting", entity);
    PlaceAtViewport(1.25f);
    StepFrames();
    EXPECT_FALSE(hud->Container->ActiveSelf());
    EXPECT_EQ(hud->updates, 0);

    PlaceAtViewport(1.15f);
    huds->LockHuds();
    StepFrames();
    EXPECT_FALSE(hud->Container->ActiveSelf());
    EXPECT_EQ(hud->updates, 1);

    huds->UnlockHuds();
    StepFrames();
    EXPECT_TRUE(hud->Container->ActiveSelf());
}

TEST_F(HudServiceTest, AnEntityHasOneHudWhichGoesBackToItsPool) {
    EXPECT_GE(Tweens::Capacity(), 1300);
    const auto first = huds->AssignHUD<CountingHUD>("counting", entity);
    EXPECT_EQ(huds->AssignHUD<CountingHUD>("counting", entity)->setups, 1);

    const Handle<HUD_Object> second = huds->AssignHUD("plain", entity);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_THROW(huds->GetHUD<CountingHUD>(entity), InvalidOperationError);

    view->SetActive(false);
    StepFrames();
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    EXPECT_EQ(huds->GetHUDID(entity), "");

    EXPECT_THROW(huds->AssignHUD("scriptless", entity), NullReferenceError);
    EXPECT_FALSE(huds->HasHUD(entity));
    EXPECT_EQ(huds->AssignHUD<CountingHUD>("counting", entity), first);
}

TEST_F(HudServiceTest, UnderAScreenButtonAPlainHudGivesWayAndOneWithAButtonStepsOutToBeTapped) {
    const Rect roster = screenHud->FindDescendant("roster")->GetScript<RectTransform>()->WorldRect();
    const auto seen = &HudServiceTest::Seen;
    PlaceAtViewport(0.5f);
    const Handle<HUD_Object> banner = huds->AssignHUD("banner", entity);
    StepFrames();
    EXPECT_FALSE(seen(banner, "words"));
    PlaceAtViewport(0.1f);
    StepFrames();
    EXPECT_TRUE(seen(banner, "words")) << "out from under the button it shows again";

    PlaceAtViewport(0.5f);
    const Handle<HUD_Object> buttoned = huds->AssignHUD("buttoned", entity);
    // It stays out, frame after frame.
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        ASSERT_TRUE(seen(buttoned, "go"));
        EXPECT_FALSE(buttoned->GetNode().FindDescendant("go")->GetScript<RectTransform>()->WorldRect().Overlaps(roster))
            << frame;
    }
    const Rect go = buttoned->GetNode().FindDescendant("go")->GetScript<RectTransform>()->WorldRect();
    EXPECT_EQ(Widgets::TapTarget(go.Center()), buttoned->GetNode().FindDescendant("go"));
    // The least way out: up or down past the roster's 200 pixels, not sideways past its 300.
    EXPECT_LT(std::abs(go.Center().x - roster.Center().x), 1);
}

TEST_F(HudServiceTest, NeighboursBadgesThatLieOverEachOtherLeaveTheFrontOneAndTheButtonsClear) {
    // Two plain badges a few pixels apart, left of the roster: the one lower on the screen is nearer the eye.
    const Handle<HUD_Object> front = Neighbour("banner", {0.2f, 0.5f});
    const Handle<HUD_Object> back = Neighbour("banner", {0.205f, 0.51f});
    StepFrames();
    EXPECT_TRUE(Seen(front, "words"));
    EXPECT_FALSE(Seen(back, "words")) << "the one behind gives way";

    // Behind a badge with a button, even the front one gives way; the button stays where it is.
    const Handle<HUD_Object> buttoned = Neighbour("buttoned", {0.2f, 0.52f});
    StepFrames();
    const Rect go = RectOf(buttoned, "go");
    EXPECT_FALSE(Seen(front, "words"));
    EXPECT_TRUE(Seen(buttoned, "go"));
    EXPECT_EQ(Widgets::TapTarget(go.Center()), buttoned->GetNode().FindDescendant("go"));

    // Of two with a button, the one behind steps clear, and both can be tapped.
    const Handle<HUD_Object> second = Neighbour("buttoned", {0.205f, 0.53f});
    StepFrames();
    const Rect moved = RectOf(second, "go");
    EXPECT_FALSE(moved.Overlaps(RectOf(buttoned, "go")));
    EXPECT_EQ(RectOf(buttoned, "go"), go);
    EXPECT_EQ(Widgets::TapTarget(moved.Center()), second->GetNode().FindDescendant("go"));

    // Apart, both plain badges show again.
    huds->RemoveHUD(buttoned->entity);
    huds->RemoveHUD(second->entity);
    const Handle<HUD_Object> far = Neighbour("banner", {0.2f, 0.8f});
    StepFrames();
    EXPECT_TRUE(Seen(front, "words"));
    EXPECT_TRUE(Seen(far, "words"));
}

TEST_F(HudServiceTest, ABadgeThatStepsFarKeepsClearOfOneStandingWhereItComes) {
    // A rail of buttons down the right edge, and a badge with a button just left of it.
    Templates::InstantiateText(R"(<button name="rail" anchor="right" size="100 600"/>)")->SetParent(screenHud, false);
    const Handle<HUD_Object> left = Neighbour("buttoned", {1772.0f / 1920, 0.5f});
    // Level with it but higher on the screen, so placed after it: one that hangs past the edge behind the rail, and
    // has to step left past the rail, further than it reaches, to where the first stands.
    const Handle<HUD_Object> behind = Neighbour("buttoned", {1940.0f / 1920, 0.505f});
    StepFrames();
    const Rect rail = screenHud->FindDescendant("rail")->GetScript<RectTransform>()->WorldRect();
    const Rect stepped = RectOf(behind, "go");
    EXPECT_FALSE(stepped.Overlaps(rail));
    EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(stepped.Center()));
    EXPECT_FALSE(stepped.Overlaps(RectOf(left, "go")));
}

// Pip's bubble and the card at the screen's foot lay over badges, which peeked out from under them and took their taps.
TEST_F(HudServiceTest, HudsKeepClearOfALayerOverThemAllButTheCardOfATappedObject) {
    // A bubble left of the roster, on a layer of its own over the world's HUDs.
    const Handle<Node> layer = Templates::InstantiateText(
        R"(<canvas order="1"><box name="bubble" blocks="true" size="300 200" anchor="left" margin="200 0"/></canvas>)");
    huds->KeepClearOf(layer);
    huds->KeepClearOf(layer);
    const Handle<Node> bubble = layer->FindDescendant("bubble");
    const Rect spot = bubble->GetScript<RectTransform>()->WorldRect();
    const Vector2 under(spot.Center().x / Screen::Size().x, spot.Center().y / Screen::Size().y);
    const Handle<HUD_Object> banner = Neighbour("banner", under);
    const Handle<HUD_Object> buttoned = Neighbour("buttoned", under + Vector2(0, 0.03f));
    StepFrames();
    EXPECT_FALSE(Seen(banner, "words"));
    ASSERT_TRUE(Seen(buttoned, "go"));
    EXPECT_FALSE(RectOf(buttoned, "go").Overlaps(spot));
    EXPECT_EQ(Widgets::HitTest(spot.Center()), bubble) << "a tap on the bubble reaches nothing under it";

    // The card of a tapped object stays where it comes up: the layer gives way to it instead.
    const auto tapped = MakeRef<SceneObjectHUDData>();
    tapped->selectedHUD = "buttoned";
    buttoned->entity->ReplaceObjectHUD({.HudsData = tapped});
    StepFrames();
    EXPECT_TRUE(RectOf(buttoned, "go").Overlaps(spot));

    // A hidden layer, or one that is gone, takes no room.
    layer->SetActive(false);
    StepFrames();
    EXPECT_TRUE(Seen(banner, "words"));
    layer->SetActive(true);
    StepFrames();
    EXPECT_FALSE(Seen(banner, "words"));
    layer->Destroy();
    StepFrames();
    EXPECT_TRUE(Seen(banner, "words"));
}

TEST_F(HudServiceTest, APlainBadgeAtTheEdgeHangsWholeInsideItWhileItsObjectIsOnScreen) {
    const Handle<HUD_Object> banner = huds->AssignHUD("banner", entity);
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    for (const float x : {0.995f, 0.005f}) {
        PlaceAtViewport(x);
        StepFrames();
        EXPECT_TRUE(Seen(banner, "words")) << x;
        const Rect words = RectOf(banner, "words");
        EXPECT_EQ(words.Intersection(screen.Expanded(-8)), words) << x;
    }
    // Its anchor a little past the edge, though the badge would still hang half on screen.
    PlaceAtViewport(1.01f);
    StepFrames();
    EXPECT_TRUE(banner->Container->ActiveSelf());
    EXPECT_FALSE(Seen(banner, "words")) << "past the edge with its object it gives way";

    // One with a button still comes onto the screen to be tapped.
    const Handle<HUD_Object> buttoned = huds->AssignHUD("buttoned", entity);
    StepFrames();
    EXPECT_TRUE(Seen(buttoned, "go"));
    EXPECT_TRUE(screen.Contains(RectOf(buttoned, "go").Center()));
}

}  // namespace

}  // namespace brinehold
