/*
 * Lets effect entities run through the game loop and checks them part-way and after their time is
 * up: a follower whose target goes away, and a flash on an image.
 */
#include "entities/Contexts.h"
#include "entities/components/EffectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

class EffectSystemsTest : public GameTest {
protected:
    Ref<GameEntity> MakeShown() {
        return Get<EntityFactory>().CreateGridObject("camp_cloud_0", 0, /*includeView=*/true);
    }
};

TEST_F(EffectSystemsTest, AFollowerOutlivesItsTargetByItsDelayAndIsThenForgotten) {
    const Ref<GameEntity> target = MakeShown();
    const Ref<GameEntity> follower = MakeShown();
    // The delay of 1 counts from the loss of the target. At 0.5 after the destruction the follower
    // is still enabled; at 1.2 it is disabled, and the holder has lost the component that referred
    // to it.
    follower->AddEntityFollow({.follow = target, .disableDelay = 1});
    const Ref<GameEntity> holder = MakeShown();
    holder->AddVFXReferences({.vfxReferences = {{"trail", follower}}});
    target->SetPosition({3, 0, 4});
    player.Wait(0.1);
    EXPECT_EQ(follower->position(), Vector3(3, 0, 4));

    target->Destroy();
    player.Wait(0.5);
    EXPECT_TRUE(follower->isEnabled());
    EXPECT_TRUE(holder->hasVFXReferences());
    player.Wait(0.7);
    EXPECT_FALSE(follower->isEnabled());
    EXPECT_FALSE(holder->hasVFXReferences());
}

TEST_F(EffectSystemsTest, AFlashFadesAndGivesBackWhatWasThere) {
    const Handle<Image> image =
        Templates::Instantiate("island/cloud_banner_hud", nullptr)->GetScriptInChildren<Image>(true);
    const Ref<GameEntity> flash = Contexts::sharedInstance().game.CreateEntity();
    flash->AddUIFlasher({.lerpAmount = 0.9f, .lerpLength = 1, .graphics = {image}, .initialMaterials = {0.1f}});

    player.Wait(0.5);
    // Half-way the flash is near 0.4, already below 0.5, the middle between 0.9 and 0.1, so it
    // does not fade straight to the old value. The old 0.1 is put back exactly at the end.
    EXPECT_NEAR(image->flash, 0.4f, 0.05f);
    player.Wait(0.5);
    EXPECT_EQ(image->flash, 0.1f);
    EXPECT_FALSE(flash->hasUIFlasher());
}

}  // namespace
}  // namespace brinehold
