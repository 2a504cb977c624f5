/*
 * Checks ray, sphere and line casts, overlap queries and the movement of rigid bodies against
 * small scenes built from text. Put makes one node with its scripts, Ship makes a capsule with a
 * body, and Sail drives it through the frame loop. Expected distances follow from the shapes'
 * sizes, except in the long overlap test, which compares each answer with a plain search through
 * all enabled colliders.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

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

    // Sets the velocity again before each of the 30 steps a second, so that whatever a collision
    // makes of it lasts for one step at most.
    static void Sail(const Handle<Node>& ship, Vector3 velocity, int seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            ship->GetScript<Rigidbody>()->velocity = velocity;
            Slot<FrameLoop>().Step(1.0 / 30);
        }
    }
};

TEST_F(PhysicsTest, CastsMeetEveryShapeAtItsSurface) {
    // The number is where a ray along x from the origin meets the collider of a node at x = 10.
    // The box turned by 30 degrees shows a slanted face, 1 / cos 30 = 1.1547 before its middle.
    // The sphere takes the largest scale, 3, as its radius and has its middle at 11, hence 8. The
    // capsule reaches 4 along its axis but only 1 across it.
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
        // The sphere's surface runs 0.5 ahead of its middle, so it stops at least that much
        // earlier, and earlier still at a slanted face; 0.01 is left for rounding.
        EXPECT_LT(Physics::SphereCast(ray, 0.5f).value().distance, distance - 0.49f);
        EXPECT_FALSE(Physics::Raycast(ray, distance - 0.1f));
        // Passes just above the tallest shape, the scaled sphere, whose top is at 3.
        EXPECT_FALSE(Physics::Linecast({0, 3.1f, 0}, {20, 3.1f, 0}));
        // Starts inside the collider, which a cast does not report.
        EXPECT_FALSE(Physics::Linecast({10, 0, 0}, {30, 0, 0}));
        // The next case puts its node in the same place, so this one has to go first.
        node->Destroy();
    }
}

TEST_F(PhysicsTest, ARayFromAFarCameraPicksTheNearestColliderThatItsFilterAllows) {
    const auto ground = Put("layer='Ground'", "<BoxCollider size='50 0 50'/>");
    const auto palm = Put("position='0 2 -2'", "<BoxCollider isTrigger='true'/>");
    // Falls as fast as it moves forward: it is at height 2 when z is -2, in the palm, and reaches
    // the ground at the origin.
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
    // Compares with the world only whether something was hit; which node it was is left to the
    // caller's expectation.
    const auto both = [&](Vector3 from, Vector3 to) {
        const auto expected = Physics::Linecast(from, to, filter);
        const auto found = set.Linecast(from, to);
        EXPECT_EQ(found.has_value(), expected.has_value());
        return found ? found->node : Handle<Node>();
    };
    EXPECT_EQ(both({}, {10, 0, 0}), nearer);
    // Ends before the nearer box begins at x = 2. The line does enter the other box, which starts
    // at 1, but that one is not on the Ground layer.
    EXPECT_EQ(both({}, {1.8f, 0, 0}), Handle<Node>());
    nearer->SetPosition({3, 0, 5});
    EXPECT_EQ(both({}, {10, 0, 0}), wall) << "it moved out of the way";
    wall->SetActive(false);
    EXPECT_EQ(both({}, {10, 0, 0}), Handle<Node>()) << "a disabled one is passed over";
    // Both nodes are still there, so it was the filter that kept them out of the answers.
    EXPECT_TRUE(trigger && other);
}

TEST_F(PhysicsTest, OverlapsComeNearestFirstAndRespectHeightAndSize) {
    const auto far = Put("position='3 0 0'", "<SphereCollider/>")->GetScript<Collider>();
    const auto near = Put("position='0 0 1'", "<BoxCollider/>")->GetScript<Collider>();
    const auto flying = Put("position='0 20 0'", "<SphereCollider/>")->GetScript<SphereCollider>();

    // The far one was made first, so this order comes from distance and not from creation.
    EXPECT_EQ(Physics::OverlapSphere({}, 3), (std::vector{near, far}));
    flying->SetRadius(25);
    // With radius 25 the sphere 20 units up contains the query's centre, so its distance is 0 and
    // it comes first. The limit of 2 then cuts off the far one.
    EXPECT_EQ(Physics::OverlapSphere({}, 3, {}, 2), (std::vector<Handle<Collider>>{flying, near}));
}

TEST_F(PhysicsTest, OverlapsFindCollidersWhereverTheyHaveMovedTurnedOrGrown) {
    // A fleet under one flagship, loose buoys, a trigger and an island far wider than a ship, all moved about
    // between queries. Each answer must be what a look at every enabled collider gives, in the same order.
    const auto island = Put("position='20 0 20'", "<BoxCollider size='200 2 150'/>");
    const auto flagship = Put("", "<SphereCollider radius='1'/>");
    std::vector<Handle<Node>> all{island, flagship};
    for (int i = 0; i < 12; ++i) {
        all.push_back(Put("position='" + std::to_string(i * 3) + " 0 " + std::to_string(i % 4) + "'",
                          "<CapsuleCollider axis='x' radius='1' height='4'/>"));
        // Moving or turning the flagship now carries this ship's collider along without a call on
        // the ship itself.
        all.back()->SetParent(flagship);
        all.push_back(Put("position='" + std::to_string(-i * 5) + " 0 7'",
                          i % 3 == 0 ? "<BoxCollider isTrigger='true'/>" : "<SphereCollider radius='0.5'/>"));
    }
    // The enabled colliders in the order of their enabling.
    std::vector<Handle<Collider>> enabled;
    for (const auto& node : all) {
        enabled.push_back(node->GetScript<Collider>());
    }
    const auto everyCollider = [&](Vector3 center, float radius) {
        std::vector<std::pair<float, Handle<Collider>>> hits;
        for (const auto& collider : enabled) {
            const float distance = Vector3::Distance(center, collider->ClosestPoint(center));
            if (distance <= radius) {
                hits.emplace_back(distance, collider);
            }
        }
        // Has to be stable: colliders at equal distance, such as several that contain the centre,
        // stay in the order of their enabling.
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Handle<Collider>> found;
        for (const auto& hit : hits) {
            found.push_back(hit.second);
        }
        return found;
    };
    unsigned seed = 7;
    // A fixed seed makes every run the same. The upper bits are used because the low ones of such
    // a generator repeat after few steps. Seed 7 first yields 52332, so with 26 nodes the first
    // pick is 1 + 52332 % 25 = 8.
    const auto next = [&](int below) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
    };
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        // Index 0 is skipped, so the island is never moved or disabled.
        const Handle<Node> node = all.at(static_cast<std::size_t>(1 + next(static_cast<int>(all.size()) - 1)));
        const auto collider = node->GetScript<Collider>();
        switch (next(5)) {
            case 0:
                node->SetPosition({next(40) - 20.0f, 0, next(20) - 10.0f});
                break;
            case 1:
                flagship->SetPosition({next(30) - 15.0f, 0, next(30) - 15.0f});
                break;
            case 2:
                flagship->SetEulerAngles({0, static_cast<float>(next(360)), 0});
                break;
            case 3:
                // Only the flagship and the round buoys have a sphere; for other nodes the round
                // changes nothing and just queries.
                if (auto sphere = node->GetScript<SphereCollider>()) {
                    sphere->SetRadius(0.5f + static_cast<float>(next(6)));
                }
                break;
            default:
                collider->SetEnabled(!collider->Enabled());
                // A collider that is enabled again goes to the back of the order, not to its old
                // place.
                std::erase(enabled, collider);
                if (collider->Enabled()) {
                    enabled.push_back(collider);
                }
        }
        const Vector3 center{next(40) - 20.0f, 0, next(20) - 10.0f};
        const float radius = 0.5f + static_cast<float>(next(8));
        SCOPED_TRACE(round);
        const auto expected = everyCollider(center, radius);
        EXPECT_EQ(Physics::OverlapSphere(center, radius), expected);
        EXPECT_EQ(Physics::OverlapSphere(center, radius, {}, 2),
                  std::vector(expected.begin(), expected.begin() + std::min<std::ptrdiff_t>(2, expected.size())));
        // The island spans x from -80 to 120 and z from -55 to 95, so it contains every centre
        // asked about and would inflate the count.
        found += static_cast<int>(std::count_if(expected.begin(), expected.end(),
                                                [&](auto& hit) { return &hit->GetNode() != island.Get(); }));
    }
    EXPECT_GT(found, 100) << "the queries should meet many colliders besides the island";
    // Near a corner of the island, far from its middle and from all the others.
    EXPECT_EQ(Physics::OverlapSphere({-70, 0, 80}, 1), (std::vector{island->GetScript<Collider>()}));
    EXPECT_TRUE(Physics::OverlapSphere({std::nanf(""), 0, 0}, 1).empty());
    EXPECT_TRUE(Physics::OverlapSphere({}, 1e30f).size() > 2) << "an area too wide for cells looks at everything";
}

TEST_F(PhysicsTest, AShipSlidesAlongAWallUntilTheWallIsGone) {
    const auto wall = Put("position='10.5 0 0'", "<BoxCollider size='1 2 100'/>");
    const auto ship = Ship("");

    Sail(ship, {8, 0, 1}, 3);
    // The wall's face is at x = 10 and the bow is 2 ahead, so the ship stops at 8, while its
    // sideways speed of 1 still takes it 3 units along z.
    EXPECT_NEAR(ship->Position().x, 8, 0.05f);
    EXPECT_NEAR(ship->Position().z, 3, 0.1f);

    ship->SetEulerAngles({0, 90, 0});
    Sail(ship, {8, 0, 0}, 1);
    // Turned broadside, it reaches only its radius of 1 towards the wall.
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
    // Two seconds at speed 5 with nothing lost to the trigger, the box overhead or the one that
    // lets its layer pass. The bow is at 12, still short of the other ship's end at 13.
    EXPECT_NEAR(ship->Position().x, 10, 0.2f);
    Sail(ship, {5, 0, 0}, 1);
    EXPECT_GT(other->Position().x, 16);

    Physics::SetAutoSimulation(false);
    const Vector3 before = ship->Position();
    Sail(ship, {5, 0, 0}, 1);
    // Compared exactly, since without simulation the velocity must not move the ship at all.
    EXPECT_EQ(ship->Position(), before);
}

}  // namespace
}  // namespace brinehold
