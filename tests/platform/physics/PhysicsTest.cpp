#include "platform/physics/Physics.h"

#include "platform/async/FrameLoop.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class PhysicsTest : public ApplicationTest {
protected:
    static Handle<Node> Put(const std::string& attributes, const std::string& scripts) {
        return Templates::InstantiateText("<node " + attributes + ">" + scripts + "</node>");
    }

    /// Its bow is 2 units ahead of its middle, along x.
    static Handle<Node> Ship(const std::string& attributes) {
        return Put(attributes, "<Rigidbody/><CapsuleCollider axis='x' radius='1' height='4'/>");
    }

    static void Sail(const Handle<Node>& ship, Vector3 velocity, int seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            ship->GetScript<Rigidbody>()->velocity = velocity;
            Slot<FrameLoop>().Step(1.0 / 30);
        }
    }
};

TEST_F(PhysicsTest, CastsMeetEveryShapeAtItsSurface) {
    const std::tuple<std::string, std::string, float> cases[] = {
        {"", "<BoxCollider size='2'/>", 9},
        {"rotation='0 30 0'", "<BoxCollider size='2 2 20'/>", 10 - 1.1547f},
        {"scale='1 3 1'", "<SphereCollider radius='1' center='1 0 0'/>", 8},
        {"", "<CapsuleCollider axis='x' radius='1' height='8'/>", 6},
        {"rotation='0 90 0'", "<CapsuleCollider axis='x' radius='1' height='8'/>", 9},
    };
    for (const auto& [attributes, collider, distance] : cases) {
        SCOPED_TRACE(attributes + collider);
        const auto node = Put("position='10 0 0' " + attributes, collider);
        const Ray ray{{}, Vector3::Right};
        EXPECT_NEAR(Physics::Raycast(ray).value().distance, distance, 0.01f);
        EXPECT_LT(Physics::SphereCast(ray, 0.5f).value().distance, distance - 0.49f);
        EXPECT_FALSE(Physics::Raycast(ray, distance - 0.1f));
        EXPECT_FALSE(Physics::Linecast({0, 3.1f, 0}, {20, 3.1f, 0}));
        EXPECT_FALSE(Physics::Linecast({10, 0, 0}, {30, 0, 0}));
        node->Destroy();
    }
}

TEST_F(PhysicsTest, ARayFromAFarCameraPicksTheNearestColliderThatItsFilterAllows) {
    const auto ground = Put("layer='Ground'", "<BoxCollider size='50 0 50'/>");
    const auto palm = Put("position='0 2 -2'", "<BoxCollider isTrigger='true'/>");
    const Ray ray{{0, 500, -500}, {0, -1, 1}};

    EXPECT_EQ(Physics::Raycast(ray).value().node, palm);
    EXPECT_EQ(Physics::Raycast(ray, Physics::Unlimited, {.triggers = false}).value().node, ground);
    EXPECT_EQ(Physics::Raycast(ray, Physics::Unlimited, {LayerMask::Of({"Ground"})}).value().node, ground);
    palm->SetPosition({5, 2, -2});
    EXPECT_EQ(Physics::Raycast(ray).value().node, ground);
    ground->GetScript<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, ASetOfCollidersAnswersAsTheWorldDoesWhereTheyStandNow) {
    const auto wall = Put("layer='Ground' position='6 0 0'", "<BoxCollider size='2'/>");
    const auto nearer = Put("layer='Ground' position='3 0 0'", "<BoxCollider size='2'/>");
    const auto trigger = Put("layer='Ground' position='1.5 0 0'", "<BoxCollider isTrigger='true'/>");
    const auto other = Put("position='2 0 0'", "<BoxCollider size='2'/>");
    const QueryFilter filter{LayerMask::Of({"Ground"}), false};
    const ColliderSet set(filter);
    const auto both = [&](Vector3 from, Vector3 to) {
        const auto expected = Physics::Linecast(from, to, filter);
        const auto found = set.Linecast(from, to);
        EXPECT_EQ(found.has_value(), expected.has_value());
        return found ? found->node : Handle<Node>();
    };
    EXPECT_EQ(both({}, {10, 0, 0}), nearer);
    EXPECT_EQ(both({}, {1.8f, 0, 0}), Handle<Node>());
    nearer->SetPosition({3, 0, 5});
    EXPECT_EQ(both({}, {10, 0, 0}), wall) << "it moved out of the way";
    wall->SetActive(false);
    EXPECT_EQ(both({}, {10, 0, 0}), Handle<Node>()) << "a disabled one is passed over";
    EXPECT_TRUE(trigger && other);
}

TEST_F(PhysicsTest, OverlapsComeNearestFirstAndRespectHeightAndSize) {
    const auto far = Put("position='3 0 0'", "<SphereCollider/>")->GetScript<Collider>();
    const auto near = Put("position='0 0 1'", "<BoxCollider/>")->GetScript<Collider>();
    const auto flying = Put("position='0 20 0'", "<SphereCollider/>")->GetScript<SphereCollider>();

    EXPECT_EQ(Physics::OverlapSphere({}, 3), (std::vector{near, far}));
    flying->SetRadius(25);
    EXPECT_EQ(Physics::OverlapSphere({}, 3, {}, 2), (std::vector<Handle<Collider>>{flying, near}));
}

TEST_F(PhysicsTest, AShipSlidesAlongAWallUntilTheWallIsGone) {
    const auto wall = Put("position='10.5 0 0'", "<BoxCollider size='1 2 100'/>");
    const auto ship = Ship("");

    Sail(ship, {8, 0, 1}, 3);
    EXPECT_NEAR(ship->Position().x, 8, 0.05f);
    EXPECT_NEAR(ship->Position().z, 3, 0.1f);

    ship->SetEulerAngles({0, 90, 0});
    Sail(ship, {8, 0, 0}, 1);
    EXPECT_NEAR(ship->Position().x, 9, 0.05f);

    wall->Destroy();
    Sail(ship, {8, 0, 0}, 1);
    EXPECT_GT(ship->Position().x, 16);
}

TEST_F(PhysicsTest, ShipsPushEachOtherButPassWhatIsNotInTheirWay) {
    Put("position='4 0 0'", "<BoxCollider isTrigger='true'/>");
    Put("position='5 20 0'", "<BoxCollider/>");
    Put("position='6 0 0'", "<BoxCollider passes='Ships'/>");
    const auto ship = Ship("layer='Ships'");
    const auto other = Ship("position='15 0 0'");

    Sail(ship, {5, 0, 0}, 2);
    EXPECT_NEAR(ship->Position().x, 10, 0.2f);
    Sail(ship, {5, 0, 0}, 1);
    EXPECT_GT(other->Position().x, 16);

    Physics::SetAutoSimulation(false);
    const Vector3 before = ship->Position();
    Sail(ship, {5, 0, 0}, 1);
    EXPECT_EQ(ship->Position(), before);
}

}  // namespace
}  // namespace brinehold
