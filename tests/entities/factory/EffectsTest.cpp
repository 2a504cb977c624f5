/*
 * Plays visual effects through the entity factory and the GUI factory and checks what is on the
 * screen as frames pass. An effect is an entity with a view that can be used again, so its end has
 * two sides: the entity goes, and the view is hidden until another effect takes it. Several tests
 * cut a life short or stretch it and then start a new effect, because anything still running for
 * the old user would spoil the new one. Rows added to the VFX table provide the unusual settings.
 */
#include "data/records/presentation/VFXData.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/render/Screen.h"
#include "support/FactoryTest.h"
#include "support/platform/Frames.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fort_arena_lose_panel.h"
#include "ui/panel_ids/fort_arena_win_panel.h"
#include "ui/panel_ids/pvp_lose_panel.h"
#include "ui/panel_ids/pvp_win_panel.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {
namespace {

class EffectsTest : public FactoryTest {
protected:
    EffectsTest() { Get<CameraService>().SetIsometricCamera({}); }

    Handle<Node> Floating(const std::string& name) { return Get<GUIService>().FloatingUiLayer->Find(name); }
    // The fraction of a frame is dropped, so slightly less time than asked for may pass.
    static void Pass(float seconds) { StepFrames(static_cast<int>(seconds * FramesPerSecond)); }

    FactoryGUI& gui = Get<FactoryGUI>();
};

TEST_F(EffectsTest, EveryEffectOfTheTableCanBeShown) {
    for (const Ref<VFXData>& effect : Get<DatabaseService>().GetTyped<Ref<VFXDataRoot>>("vfx_data_root")->root) {
        EXPECT_TRUE(factory.CreateVFX(effect->id, {})) << effect->id;
    }
    EXPECT_FALSE(factory.CreateVFX("unknown", {}));
    Pass(2);
    // Finished views may stay in the layer for later use, so the check is that they are hidden,
    // not that they are gone.
    for (const Handle<Node>& floating : Get<GUIService>().FloatingUiLayer->Children()) {
        EXPECT_FALSE(floating->ActiveSelf()) << floating->name;
    }
}

TEST_F(EffectsTest, AFollowingEffectKeepsItsPlaceAndALaterUserOfItsViewIsFree) {
    AddRows<VFXDataRoot>("vfx_data", R"([{"id": "halo", "template": "sparkle_fx", "followsTrigger": true}])");
    const Ref<GameEntity> carrier = factory.CreateHighlight("template_tile_drag_highlight");
    carrier->SetPosition({3, 0, 0});
    // The offset at creation, 4 - 3 = 1, is kept, so a carrier at 5 puts the halo at 6. No frame
    // is stepped before the check, so the halo must follow at once.
    const Ref<GameEntity> halo = factory.CreateVFX("halo", {4, 0, 0}, carrier);
    carrier->SetPosition({5, 0, 0});
    EXPECT_EQ(halo->position(), Vector3(6, 0, 0));
    EXPECT_FALSE(halo->hasAutoDestroy());

    halo->Destroy();
    carrier->Destroy();
    // ActiveInHierarchy matters here: a view still hanging under a hidden carrier could be active
    // itself and yet not show.
    EXPECT_TRUE(factory.CreateVFX("halo", {})->viewObject()->ActiveInHierarchy());
}

TEST_F(EffectsTest, AFlyingEffectCompletesOnceAndAMalformedTargetShowsNothing) {
    int arrivals = 0;
    factory.CreateVFX("floating_coin_fx", {}, {}, [&] { ++arrivals; });
    Pass(2);
    EXPECT_EQ(arrivals, 1);

    AddRows<VFXDataRoot>("vfx_data", R"([{"id": "odd", "template": "floating_gem_fx", "isGUI": true,
        "moveToPanel": "nowhere", "dynamicIconView": "icon", "dynamicIconSprite": "icon_gem"}])");
    // A bad icon setting still gives an entity, though one without a view, whereas an unknown id
    // gives no entity at all.
    EXPECT_FALSE(factory.CreateVFX("odd", {})->hasView());
    EXPECT_EQ(reports.Take("invalid dynamicIconView given (icon) for vfx (odd)"), 1);
}

TEST_F(EffectsTest, ACoinFliesToItsCounterAndFlashesIt) {
    const Handle<Node> coin = factory.CreateVFX("floating_coin_fx", {})->viewObject();
    Pass(0.9f);

    const Node& counter = Get<GUIService>().GetPanelView("currency_hud")->GetView("sc_icon")->GetNode();
    EXPECT_NEAR(coin->Position().x, counter.Position().x, 100);
    EXPECT_EQ(Contexts::sharedInstance().game.GetEntities(GameMatcher::UIFlasher).size(), 1u);
}

TEST_F(EffectsTest, AFlightThatWasCutShortDoesNotHideTheNextUserOfItsView) {
    const Ref<GameEntity> first = factory.CreateVFX("floating_xp_text_ship_fx", {});
    const Handle<Node> flyer = first->viewObject();
    Pass(1.5f);
    first->Destroy();

    // The rest proves something only if both effects share one view, so the test stops here
    // otherwise. The next half second brings the time to 2 seconds after the first start, when a
    // leftover of the first flight could hide the view.
    ASSERT_EQ(factory.CreateVFX("floating_xp_text_ship_fx", {})->viewObject(), flyer);
    Pass(0.5f);
    EXPECT_TRUE(flyer->ActiveSelf());
}

TEST_F(EffectsTest, AnUnknownFarewellSoundIsReportedByName) {
    AddRows<VFXDataRoot>("vfx_data", R"([{"id": "odd", "template": "sparkle_fx", "destroyAudioId": "lost"}])");
    factory.CreateVFX("odd", {})->Destroy();
    EXPECT_EQ(reports.Take("could not execute the audio with id lost"), 1);
}

TEST_F(EffectsTest, ATextGrowsThenRisesAndItsLateEntityLeavesTheNextTextAlone) {
    data.GetVFXData("floating_text_fx")->activeTime = 2;
    gui.DisplayFloatingTextScreenPos("Ahoy", {300, 300, 0});
    const Handle<Node> text = Floating("floating_text_fx");
    const Ref<GameEntity> timer = Newest(GameMatcher::AutoDestroy);
    // Keeps the entity alive far past its text. The view must then hide without the entity's end,
    // and the entity can be destroyed later, while the next text is showing.
    timer->autoDestroy().remainingTime = 99;
    Pass(1);
    // After one of the 2 seconds the text has its full size but has not risen; the climb from 300
    // to 400 falls in the second half.
    EXPECT_NEAR(text->LocalScale().x, 1, 0.05);
    EXPECT_NEAR(text->Position().y, 300, 5);
    Pass(1.2f);
    EXPECT_NEAR(text->Position().y, 400, 1);
    EXPECT_FALSE(text->ActiveSelf());

    gui.DisplayFloatingTextScreenPos("Avast", {300, 300, 0});
    timer->Destroy();
    player.WaitFor(Target::Text("Avast"), 1);
}

TEST_F(EffectsTest, HiddenTextsLeaveTheFingerAndTheTextsThatFollowAlone) {
    // The finger lives in the same layer as the texts, so hiding everything in that layer would be
    // wrong.
    gui.PointFingerToScreenPos({960, 540}, 0);
    gui.DisplayFloatingTextScreenPos("Ahoy", {300, 300, 0});
    const Handle<Node> first = Newest(GameMatcher::AutoDestroy)->viewObject();
    Pass(0.2f);
    gui.DisplayFloatingTextScreenPos("Arr", {300, 500, 0});
    const Handle<Node> second = Newest(GameMatcher::AutoDestroy)->viewObject();
    gui.HideFloatingTexts();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_TRUE(Floating("finger_pointer")->ActiveSelf());

    // A text shown afterwards takes a hidden view and lives its whole time.
    data.GetVFXData("floating_text_fx")->activeTime = 2;
    gui.DisplayFloatingTextScreenPos("Avast", {300, 300, 0});
    const Handle<Node> third = Newest(GameMatcher::AutoDestroy)->viewObject();
    EXPECT_TRUE(third == first || third == second);
    // This is still inside the new text's 2 seconds, so a hidden view would mean that the end of
    // an earlier text had reached it.
    Pass(1.5f);
    EXPECT_TRUE(third->ActiveSelf());
    player.WaitFor(Target::Text("Avast"), 1);
}

TEST_F(EffectsTest, ABattlesResultTakesTheFloatingNumbersOffTheScreen) {
    for (const char* panel :
         {Constants::PANEL_PVP_WIN_PANEL, Constants::PANEL_PVP_LOSE_PANEL, Constants::PANEL_SKIRMISH_WIN_PANEL,
          Constants::PANEL_SKIRMISH_LOSE_PANEL, Constants::PANEL_FORT_ARENA_WIN, Constants::PANEL_FORT_ARENA_LOSE}) {
        // Each round needs a new number, since the panel before has hidden the last one. Closing
        // the panel afterwards lets the next round test its own panel alone.
        gui.DisplayFloatingTextScreenPos("-120", {300, 300, 0}, "hit_floating_text_blast_fx");
        const Handle<Node> number = Newest(GameMatcher::AutoDestroy)->viewObject();
        Get<GUIService>().OpenPanelView(panel);
        StepFrames();
        EXPECT_FALSE(number->ActiveSelf()) << panel;
        Get<GUIService>().ClosePanelView(panel);
    }
}

TEST_F(EffectsTest, ThereIsOnePointerAndItIsPlacedOnTheReferenceScreen) {
    gui.PointFingerToWorldPos({}, 0);
    // The second call must move the pointer that the first one placed. The point (960, 540) has to
    // land in the middle whatever the screen's size, so positions are given for a reference of
    // 1920 by 1080.
    gui.PointFingerToScreenPos({960, 540}, 90);
    StepFrames();
    const Handle<Node> finger = Floating("finger_pointer");
    EXPECT_NEAR(finger->Position().x, Screen::Width() / 2.0, 1);
    EXPECT_NEAR(finger->Position().y, Screen::Height() / 2.0, 1);
    gui.DisablePointerFinger();
    EXPECT_FALSE(finger->ActiveSelf());
}

TEST_F(EffectsTest, TheSlidingFingerLoopsAndHidesFromATouch) {
    // An empty path has nowhere to slide, so no finger may appear.
    gui.SlideFingerToScreenPos({}, 0);
    EXPECT_FALSE(Floating("finger_slider"));

    gui.SlideFingerToScreenPos({{400, 500}, {1400, 500}}, 0);
    const Handle<Node> finger = Floating("finger_slider");
    const float start = finger->Position().x;
    // The path ends at 1400 / 400 = 3.5 times its start, so 3 times is reached shortly before the
    // end. A ratio is used because the finger's position depends on the screen's scale.
    player.WaitUntil("the finger slides", [&] { return finger->Position().x > start * 3; });
    player.WaitUntil("it starts again", [&] { return finger->Position().x < start + 1; });

    player.TouchDown(Vector2{5, 500});
    Pass(1);
    EXPECT_FALSE(finger->Find("container")->ActiveSelf());
    player.Release();
    StepFrames(2);
    EXPECT_TRUE(finger->Find("container")->ActiveSelf());
}

}  // namespace
}  // namespace brinehold
