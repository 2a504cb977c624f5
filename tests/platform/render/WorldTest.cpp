/*
 * Cameras, renderers, particles and trails are tested together through what finally gets drawn.
 * Most scenes are built from template text, FrameLoop steps advance them by 0.1 seconds, and
 * Graphics::Compose yields the draw list to inspect. The fixture's island camera exists in every
 * test, so any camera a test adds draws alongside it.
 */
#include "platform/async/FrameLoop.h"
#include "platform/core/Errors.h"
#include "platform/render/Graphics.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Clearing.h"
#include "platform/render/world/DebugLines.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/render/world/TrailRenderer.h"
#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

// Compares by distance, so it serves both Vector2 and Vector3; the listener prints only x and y.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y;
    return (arg - expected).Magnitude() < 0.05f;
}

class WorldTest : public ApplicationTest {
protected:
    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Slot<FrameLoop>().Step(0.1);
        }
    }

    /// Tests give each rectangle an alpha in tenths, by which it is known in the picture.
    static std::vector<long> DrawnTenths() {
        const DrawList list = Graphics::Compose();
        std::vector<long> tenths;
        // A rectangle is six vertices, and the alpha of its first one stands for the whole. An
        // alpha of .7 becomes 7, and the rounding absorbs float error. The result is in drawing
        // order.
        for (std::size_t index = 0; index < list.Vertices().size(); index += 6) {
            tenths.push_back(std::lround(list.Vertices().at(index).color.a * 10));
        }
        return tenths;
    }

    template <class T>
    static Handle<T> Make(std::string_view xml) {
        return Templates::InstantiateText(xml)->GetScript<T>();
    }

    Handle<Camera> camera = Make<Camera>("<islandCamera/>");
};

TEST_F(WorldTest, TheIslandCameraShowsCellsAsDiamondsOfTheArtsSize) {
    const Vector2 spacing{0.6974f, 0.8822f};
    camera->GetNode().SetPosition({3, 0, 4});
    const auto onScreen = [&](Vector3 step) { return camera->WorldToScreenPoint(Vector3{3, 0, 4} + step).XY(); };

    EXPECT_THAT(onScreen({}), IsNear(Vector2{960, 540}));
    // Equal steps along x and z lead 80 pixels right and 40 up, and the next step 80 right and 40
    // down. Together they span a diamond 160 wide and 80 high.
    EXPECT_THAT(onScreen({spacing.x, 0, spacing.x}), IsNear(Vector2{960 + 80, 540 + 40}));
    EXPECT_THAT(onScreen({spacing.y, 0, -spacing.y / 2}), IsNear(Vector2{960 + 80, 540 - 40}));
    EXPECT_NEAR(camera->ScreenToWorldPoint({100, 900, 0}).y, 0, 0.001f);
}

TEST_F(WorldTest, ScreenPointsAndRaysLeadBackToTheWorld) {
    const Vector3 point{2, 1, 3};
    for (const char* xml : {"<camera position='1 0 1' rotation='40 20 0'/>", "<camera position='0 0 -9'/>",
                            "<camera position='0 9 -9' rotation='45 0 0' fieldOfView='50'/>"}) {
        const auto other = Make<Camera>(xml);
        // The screen point keeps its depth in z, without which ScreenToWorldPoint could not find
        // the same point again.
        const Vector3 screen = other->WorldToScreenPoint(point);
        const Ray ray = other->ScreenPointToRay(screen.XY());

        EXPECT_THAT(other->ScreenToWorldPoint(screen), IsNear(point)) << xml;
        EXPECT_THAT(other->ViewportToWorldPoint(other->WorldToViewportPoint(point)), IsNear(point)) << xml;
        EXPECT_THAT(ray.GetPoint(Vector3::Distance(ray.origin, point)), IsNear(point)) << xml;
    }
}

TEST_F(WorldTest, SortsByLayerThenOrderThenDistanceAndKeepsGroupsTogether) {
    Templates::InstantiateText(R"(
        <node>
          <sprite size="1" alpha=".7" sortingLayer="Drag" order="-5"/>
          <sprite size="1" alpha=".6" order="1" position="0 0 3"/>
          <sprite size="1" alpha=".4" position="0 0 -1"/>
          <sprite size="1" alpha=".5" position="0 0 -1"/>
          <node script="SortingGroup">
            <sprite size="1" alpha=".3" order="9"/>
            <sprite size="1" alpha=".2" position="0 0 -2"/>
          </node>
          <sprite size="1" alpha=".1" position="0 0 1"/>
        </node>)");

    // The sprite at z 1 is farthest and comes first. The group sorts as a whole at z 0, so its
    // order of 9 and its z of -2 count only inside it. Then come the two at z -1, which tie and
    // keep their template order, then the higher order despite its distance, and last the Drag
    // layer despite its order of -5.
    EXPECT_THAT(DrawnTenths(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(WorldTest, CamerasDrawInOrderOnlyWhatIsOnTheirLayersAndInView) {
    const auto world = Templates::InstantiateText(R"(
        <node>
          <camera layers="Highlight" order="-1"/>
          <sprite name="plain" size="1" alpha=".2"/>
          <sprite size="1" alpha=".1" layer="Highlight"/>
          <sprite name="far" size="1" alpha=".3" position="50 0 0"/>
        </node>)");
    // The two cameras now share no layer. The Highlight camera has the lower order, so its sprite
    // of .1 is drawn before the plain one.
    camera->cullingMask = LayerMask::Of({"Default"});
    int sightings = 0;
    world->Find("far")->GetScript<Renderer>()->WhenBecameVisible(this, [&] { ++sightings; });
    Step();
    EXPECT_THAT(DrawnTenths(), ElementsAre(1, 2));
    EXPECT_EQ(sightings, 0);

    world->Find("plain")->Destroy();
    world->Find("far")->SetPosition({});
    Step(2);
    EXPECT_THAT(DrawnTenths(), ElementsAre(1, 3));
    // Two frames have passed with the sprite in view, but it became visible just once.
    EXPECT_EQ(sightings, 1);
}

TEST_F(WorldTest, WhatGivesWayFadesWithinAnOpenClearingAndTheRestIsDrawnAsEver) {
    Templates::InstantiateText(R"(
        <node>
          <sprite size="1" alpha=".5" givesWay="true"/>
          <sprite size="1" alpha=".4" givesWay="true" position="9 0 0"/>
          <sprite size="1" alpha=".3" order="1"/>
        </node>)");
    Clearing::Open({}, 3);
    // The one in the middle of the clearing is gone, the one well beyond its rim and the one that keeps its place
    // are whole.
    EXPECT_THAT(DrawnTenths(), ElementsAre(0, 4, 3));

    Clearing::Close();
    EXPECT_THAT(DrawnTenths(), ElementsAre(5, 4, 3));
}

TEST_F(WorldTest, CamerasLeaveRenderersOnACanvasToIt) {
    const auto canvas = Templates::InstantiateText("<canvas/>");
    const auto sprite = Make<Renderer>("<sprite size='1'/>");
    EXPECT_TRUE(sprite->IsVisible());

    sprite->GetNode().SetParent(canvas);
    EXPECT_FALSE(sprite->IsVisible());
}

TEST_F(WorldTest, ABillboardStandsOnItsPivotAndSquashesAlongTheGround) {
    const auto sprite = Make<SpriteRenderer>(R"(<sprite size="2 1" pivot=".25 0" flipX="true" scale="1.1 1 .8"/>)");
    const Rect bounds = sprite->ScreenBounds(camera->GetProjection());

    // At 100 pixels per unit the width is 2 * 1.1 * 100 = 220. The flip turns the pivot from .25
    // to .75 of the width, which puts the left edge 165 pixels left of the centre. The height is
    // 100 * .8 = 80, from the z scale.
    EXPECT_THAT(bounds.Min(), IsNear(Vector2{960 - 165, 540}));
    EXPECT_THAT(bounds.Size(), IsNear(Vector2{220, 80}));
}

// Unlike Sprites::Get, which reports a missing sprite and returns null, a template naming one
// throws as it is instantiated.
TEST_F(WorldTest, AnUnknownSpriteOrSortingLayerFailsTheTemplate) {
    EXPECT_THROW(Templates::InstantiateText("<sprite sprite='test_nothing'/>"), ContentError);
    EXPECT_THROW(Templates::InstantiateText("<stack><slab/></stack>"), ContentError);
    EXPECT_THROW(Templates::InstantiateText("<line sortingLayer='Nowhere'/>"), ContentError);
}

TEST_F(WorldTest, ABurstPausesDiesOutAndPlaysAgainWhenReused) {
    const auto burst = Make<ParticleSystem>("<particles burst='9' maxParticles='5' lifetime='.5'/>");
    Step();
    burst->Pause();
    Step(20);
    // maxParticles caps the burst of 9 at 5. The 2 seconds that passed exceed the lifetime of .5,
    // so a pause also stops the particles from ageing.
    EXPECT_EQ(burst->ParticleCount(), 5);

    burst->Play();
    Step(20);
    EXPECT_FALSE(burst->IsPlaying());

    burst->SetActive(false);
    burst->SetActive(true);
    Step();
    EXPECT_EQ(DrawnTenths().size(), 5u);
}

TEST_F(WorldTest, AWakeFollowsTheDistanceTravelled) {
    const auto wake = Make<ParticleSystem>("<particles rateOverDistance='4' worldSpace='true' lifetime='9'/>");
    // Moved before its first step, the system takes this as its starting place and not as 100
    // units travelled.
    wake->GetNode().SetPosition({100, 0, 0});
    Step(15);
    EXPECT_EQ(wake->ParticleCount(), 0);

    wake->GetNode().SetPosition({102, 0, 0});
    Step();
    // 2 units at 4 particles per unit make 8; the lifetime of 9 seconds keeps them all alive.
    EXPECT_EQ(wake->ParticleCount(), 8);
}

TEST_F(WorldTest, TrailsAndDebugLinesFadeWithTime) {
    const auto trail = Make<TrailRenderer>("<trail lifetime='.35'/>");
    Step();
    trail->GetNode().SetPosition({1, 0, 0});
    DebugLines::Draw({}, {0, 0, 1}, Color::Red, 0.25f);
    Step();
    // One rectangle for the trail and one for the debug line.
    EXPECT_EQ(DrawnTenths().size(), 2u);

    // Another 0.5 seconds outlasts both the trail's .35 and the line's .25.
    Step(5);
    EXPECT_EQ(DrawnTenths().size(), 0u);
}

}  // namespace
}  // namespace brinehold
