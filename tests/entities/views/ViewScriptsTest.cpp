/*
 * Builds small entity views from inline XML and checks what their scripts do to nodes, sounds,
 * animators, paint and particles. Show registers a template and creates an entity with its view;
 * the test then drives the scripts by direct calls, by announced entity events or by toggling the
 * view. Effects that take time are read after a number of stepped frames, so the order of
 * announcing, stepping and checking matters.
 */
#include "app/base/events/EventDispatcherService.h"
#include "data/records/config/ApplicationConfig.h"
#include "entities/AudioMatcher.h"
#include "entities/components/ObjectComponents.h"
#include "entities/views/AnimatorExecuteTrigger.h"
#include "entities/views/HitFlasher.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/animation/Animator.h"
#include "support/FactoryTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

class ViewScriptsTest : public FactoryTest {
protected:
    // The template has to be registered before the factory is asked for test/view. The entity is
    // returned rather than the node, so a test can reach its components and its view object.
    Ref<GameEntity> Show(const std::string& xml) {
        AddTemplate("view", xml);
        const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
        factory.CreateEntityView(entity, "test/view");
        return entity;
    }

    // The event carries the entity as its payload and has no other addressee, so a listening view
    // must compare that entity with its own.
    static void Announce(const char* eventId, const Ref<GameEntity>& entity) {
        EventDispatcherService<Ref<GameEntity>>::Dispatch(eventId, entity);
    }
};

TEST_F(ViewScriptsTest, AStateSoundsOnlyWhenItIsEntered) {
    const auto view = Show(R"(<node script="ViewSceneComponent">
        <trMap id="shut" pivot="@shut"/><trMap id="open" pivot="@open" audioId="pop"/><trMap id="hook" pivot="@hook"/>
        <node name="shut"/><node name="open"/><node name="hook"/></node>)")
                          ->view()
                          .viewSceneComponent;
    // A lambda, so that every call counts the sound entities anew; the tests compare against the
    // count taken before the first state change.
    const auto sounds = [] { return Contexts::sharedInstance().audio.GetEntities(AudioMatcher::Sound).size(); };
    const std::size_t before = sounds();

    // The state shut has no audioId and adds no sound. The state open has one, and setting it
    // twice in a row still raises the count by just one, because the second call does not enter a
    // new state.
    view->SetState("shut");
    EXPECT_EQ(sounds(), before);
    view->SetState("open");
    view->SetState("open");
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_EQ(view->GetActiveState(), "open");

    // An id without a trMap entry clears the active state instead of leaving open in place.
    view->SetState("unknown");
    EXPECT_EQ(view->GetActiveState(), "");
}

TEST_F(ViewScriptsTest, ADeviceBelowAThresholdGetsThePlainEffects) {
    const auto config = Get<DatabaseService>().Get<Ref<ApplicationConfig>>("app_config_data");
    // With both thresholds at zero the device does not count as a low one, so the node listed for
    // low quality alone is switched off.
    config->androidLowQualityMemoryThreshold = 0;
    config->androidLowQualityProcessorRatioThreshold = 0;
    const Handle<Node> view = Show(R"(<node script="ViewSceneComponent" lowQualityFXS="@low @both"
        highQualityFXS="@high @both"><node name="low"/><node name="high"/><node name="both"/></node>)")
                                  ->viewObject();
    EXPECT_FALSE(view->Find("low")->ActiveSelf());

    // Raising one threshold is enough, as the memory threshold stays at zero. Toggling the view
    // makes the script choose again. The node named both is in the two lists and must stay active
    // whichever list is switched off.
    config->androidLowQualityProcessorRatioThreshold = 1e9f;
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FALSE(view->Find("high")->ActiveSelf());
    EXPECT_TRUE(view->Find("low")->ActiveSelf() && view->Find("both")->ActiveSelf());
}

TEST_F(ViewScriptsTest, AFlyerRisesOnlyForItsOwnEntityAndOnlyWhileItIsImmune) {
    const Ref<GameEntity> flyer = Show(R"(<node script="FlyingEnemyView" viewAnimator="@.">
        <Animator><state name="not_immune"/><state name="immune"/></Animator></node>)");
    const Handle<Animator> animator = flyer->viewObject()->GetScript<Animator>();
    // The first event names another entity and the second is of another kind, so neither may lift
    // the flyer.
    Announce("entity_damageable_state_changed", factory.CreateHighlight("template_tile_drag_highlight"));
    Announce("entity_targetable_state_changed", flyer);
    StepFrames(2);
    EXPECT_EQ(animator->CurrentState(), "not_immune");

    // Nothing has marked the flyer as damageable yet, so this announcement lifts it to a height of
    // 20. The extra two frames give the movement and the animator time to finish.
    Announce("entity_damageable_state_changed", flyer);
    StepFrames(FramesPerSecond + 2);
    EXPECT_EQ(flyer->position().y, 20);
    EXPECT_TRUE(animator->GetBool("elevate"));
    EXPECT_EQ(animator->CurrentState(), "immune");

    // The flag is set before the announcement because the event itself does not carry the new
    // value.
    flyer->SetIsDamageable(true);
    Announce("entity_damageable_state_changed", flyer);
    StepFrames(FramesPerSecond + 2);
    EXPECT_EQ(flyer->position().y, 0);
}

TEST_F(ViewScriptsTest, AGhostGoesBackToItsPoolSolid) {
    const Ref<GameEntity> ghost =
        Show(R"(<node script="GhostStateView"><sprite name="mesh" sprite="fx_star"/></node>)");
    const Handle<Renderer> mesh = ghost->viewObject()->GetScriptInChildren<Renderer>();
    Announce("entity_active_collider_state_changed", ghost);
    StepFrames(15);
    EXPECT_LT(mesh->paint.tint.a, 0.8f);

    // The view goes back to its pool, so the mesh can still be read here. The further frames show
    // that a fade cut short no longer lowers the alpha after it was restored to 1.
    ghost->Destroy();
    StepFrames(5);
    EXPECT_EQ(mesh->paint.tint.a, 1);
}

TEST_F(ViewScriptsTest, AShipsWakeFollowsItsSpeedAndItsFlashFades) {
    const Handle<Node> ship =
        Show(R"(<seaShip position="0 500 0"><sprite name="hull" sprite="fx_star"/></seaShip>)")->viewObject();
    const Handle<ParticleSystem> wake = ship->FindDescendant("trails")->GetScript<ParticleSystem>();
    const Paint& hull = ship->FindDescendant("hull")->GetScript<Renderer>()->paint;
    // Read before the ship moves, as the rate is changed by the speed afterwards; hull is a
    // reference and therefore shows the current paint at each check.
    const float fullWake = wake->rateOverDistance;
    ship->GetScript<Rigidbody>()->velocity = {2, 0, 0};
    ship->GetScript<HitFlasher>()->StartFlash();
    StepFrames(5);
    EXPECT_NEAR(wake->rateOverDistance, fullWake / 2, 0.01);
    EXPECT_NEAR(hull.flash, 0.6, 0.01);
    StepFrames(11);
    EXPECT_EQ(hull.flash, 0);

    // Disabling the ship brings back the full rate, or its next use would start from the halved
    // one.
    ship->SetActive(false);
    EXPECT_EQ(*wake->rateOverDistance, fullWake);
}

TEST_F(ViewScriptsTest, ASinkingPlaysItsAnimationAndEffectAndThePoolGetsItsPartsBack) {
    const Ref<GameEntity> wreck = Show(R"(<node script="AnimatorExecuteTrigger AnimatorRandomStart SetPositionOnDisable"
            triggerName="sink" triggerVFX="splash_fx" transformForReposition="@mast" localPositionOnDisable="0 1 0">
        <Animator><state name="idle"/><state name="sink"/></Animator><node name="mast"/></node>)");
    const Handle<Node> view = wreck->viewObject();
    // The view is moved before the trigger so that an effect spawned at the origin would be
    // noticed.
    view->SetPosition({7, 0, 7});
    view->GetScript<AnimatorExecuteTrigger>()->Trigger();
    EXPECT_EQ(Newest(GameMatcher::AutoDestroy)->position(), view->Position());
    StepFrames(2);
    EXPECT_EQ(view->GetScript<Animator>()->CurrentState(), "sink");

    // The mast is at its local position 0 1 0 after the return to the pool, as
    // localPositionOnDisable demands.
    wreck->Destroy();
    EXPECT_EQ(view->Find("mast")->LocalPosition(), Vector3::Up);
}

}  // namespace
}  // namespace brinehold
