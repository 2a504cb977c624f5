/*
 * Takes entities from the factory through their life on screen and checks that the view is
 * visible, that a HUD follows it, and that the view is given back at the end. The fixture
 * registers small templates with matching data rows, and ShowAndDestroy then works under whichever
 * camera the test has made active. A last test destroys an entity whose view went with a reload.
 */
#include "data/records/island/GridObjectData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Renderer.h"
#include "support/FactoryTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

class ShellJourneyWithEntities : public FactoryTest {
protected:
    ShellJourneyWithEntities() {
        AddTemplate("keg", R"(<gridObject sprite="scenery_barrel"/>)");
        AddTemplate("cutter", R"(<seaShip><use template="world/sloop"/></seaShip>)");
        // The word "Ahoy" is the mark by which ShowAndDestroy later notices that the HUD has left
        // the screen.
        AddTemplate("tag", R"(<box script="HUD_Object" anchor="center" pivot="bottom">
            <text name="Container" text="Ahoy"/></box>)");
        AddRows<GridObjectDataRoot>("resource_grid_objects_data", R"([{"objectId": "keg", "template": "keg"}])");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([{"objectId": "cutter", "template": "cutter"}])");
    }

    /// Brings the entity in front of the active camera, moves it about under a HUD, and destroys it.
    void ShowAndDestroy(const Ref<GameEntity>& entity) {
        const Handle<HUD_Object> hud = Get<HUD_Service>().AssignHUD("tag", entity);
        for (const Vector3 offset : {Vector3::Zero, Vector3{1.5f, 0, -1}}) {
            // Gives a camera that is still moving two seconds to settle before its position is
            // read.
            StepFrames(2 * FramesPerSecond);
            entity->SetPosition(cameras.position().WithY(0) + offset);
            StepFrames(2);
            // The HUD is placed on the screen and the entity in the world, so the entity's pivot
            // is projected through the active camera before the two are compared.
            const Vector3 pivot = cameras.activeCamera()->WorldToScreenPoint(entity->HUDPivot());
            EXPECT_TRUE(entity->viewObject()->GetScriptInChildren<Renderer>()->IsVisible());
            EXPECT_TRUE(hud->Container->ActiveInHierarchy());
            EXPECT_NEAR(hud->GetNode().Position().x, pivot.x, 1);
            EXPECT_NEAR(hud->GetNode().Position().y, pivot.y, 1);
        }

        // Taken before the destruction, the handle still resolves after it: the view is switched
        // off and kept for reuse, not deleted.
        const Handle<Node> view = entity->viewObject();
        entity->Destroy();
        EXPECT_FALSE(view->ActiveSelf());
        player.WaitUntilGone(Target::Text("Ahoy"), 1);
    }

    CameraService& cameras = Get<CameraService>();
};

TEST_F(ShellJourneyWithEntities, TheyAppearUnderEachCameraWithHudsThatFollowAndGiveTheirViewsBack) {
    cameras.SetIsometricCamera({});
    const Ref<GameEntity> keg = factory.CreateGridObject("keg", 0, true);
    const Handle<Node> kegView = keg->viewObject();
    ShowAndDestroy(keg);

    cameras.SetCartesianCamera();
    ShowAndDestroy(factory.CreateZoneObject("cutter", "zone_level_0_rev", "", {}, true));

    const Ref<GameEntity> secondKeg = factory.CreateGridObject("keg", 0, true);
    // The second keg has the very node that the first one gave up, which shows that the view was
    // returned and handed out again.
    EXPECT_EQ(secondKeg->viewObject(), kegView);
    kegView->SetLayerRecursively(Layers::NameToLayer("HighlightLayer"));
    cameras.SetHighlightCamera({}, 4, "upgrade_panel");
    ShowAndDestroy(secondKeg);
}

TEST_F(ShellJourneyWithEntities, OneThatOutlivesAReloadCanStillBeDestroyed) {
    const Ref<GameEntity> marker = factory.CreateHighlight("template_tile_drag_highlight");
    const Handle<Node> view = marker->viewObject();
    player.Reload();

    // The handle tests false once its node is gone, while the Ref keeps the entity itself alive.
    // Destroying the entity must therefore cope with a view that no longer exists.
    EXPECT_FALSE(view);
    marker->Destroy();
    EXPECT_TRUE(Get<EntityFactory>().CreateHighlight("template_tile_drag_highlight")->viewObject());
}

}  // namespace
}  // namespace brinehold
