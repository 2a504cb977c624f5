/*
 * Checks that a screen point taken through a tilted camera picks the nearest collider, even one
 * behind the camera's own position. Each pick projects a world point to the screen and casts a ray
 * back from there.
 */
#include "platform/physics/Physics.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class PickingTest : public ApplicationTest {};

TEST_F(PickingTest, ATapPicksTheObjectInFrontEvenBehindATiltedCamerasOwnPosition) {
    const auto island = Templates::InstantiateText(R"(
        <node>
          <camera size="5.4" rotation="44 -9 0"/>
          <node name="palm" position="0 0 -3"><BoxCollider size="0.7 2 0.7" center="0 1 0"/></node>
          <node name="crate" position="0 0 -2"><BoxCollider size="0.7"/></node>
        </node>)");
    const auto camera = island->GetScriptInChildren<Camera>();
    const auto pick = [&](Vector3 point) {
        // XY drops the depth, so the ray knows nothing of how far away the point was.
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(point).XY()));
        return hit ? hit->node->name : "";
    };

    EXPECT_EQ(pick({0, 0, -2}), "palm");
    EXPECT_EQ(pick({2, 0, -2}), "");
    island->Find("palm")->SetActive(false);
    EXPECT_EQ(pick({0, 0, -2}), "crate");
}

}  // namespace
}  // namespace brinehold
