/*
 * Checks the order in which the steps of a node's life reach its scripts, how a frame copes with
 * steps that destroy or throw, and the arithmetic of transforms and quaternions. A Witness writes
 * each step it receives into a list that the fixture owns, and the tests compare that list with
 * the expected order. Seen hands over what has gathered so far and empties the list, while Frame
 * drops it first, so that it returns only what its own step of the frame loop caused.
 */
#include "platform/scene/Scene.h"

#include "platform/async/FrameLoop.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using Lines = std::vector<std::string>;

// Holds the list by reference, so the list has to outlive every Witness.
class Witness : public Script {
public:
    explicit Witness(Lines& lines) : lines(lines) {}

    // Waits before its first note, so starting the routine writes nothing until a frame runs. The
    // loop has no end of its own; it stops when its node is deactivated or destroyed.
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            Note("tick");
        }
    }

    Action<std::string_view> onStep;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& step) {
        // The callback runs before the step is written down. Steps that it causes therefore stand
        // earlier in the list, and a step whose callback throws is missing from it.
        Invoke(onStep, step);
        lines.push_back(GetNode().name + " " + step);
    }

    Lines& lines;
};

class SceneTest : public ApplicationTest {
protected:
    // Nodes left by a test are destroyed here, while the list still exists, because their disable
    // and destroy steps still write to it.
    ~SceneTest() override { Scene::Current().Top().DestroyChildren(); }

    Lines Seen() { return std::exchange(lines, {}); }
    Lines Frame() {
        lines.clear();
        Slot<FrameLoop>().Step(1.0 / 30);
        return Seen();
    }

    Lines lines;
};

TEST_F(SceneTest, AScriptFollowsItsNodeThroughItsLife) {
    const auto parent = Node::Create("parent");
    // With an inactive parent, adding the script must not wake it; awake and enable wait for the
    // activation below.
    parent->SetActive(false);
    const auto script = Node::Create("a", parent)->AddScript<Witness>(lines);
    EXPECT_EQ(Seen(), Lines{});

    parent->SetActive(true);
    EXPECT_EQ(Seen(), (Lines{"a awake", "a enable"}));
    script->StartRoutine(script->Tick());
    EXPECT_EQ(Frame(), (Lines{"a start", "a update", "a tick", "a late"}));

    script->SetEnabled(false);
    // Disabling the script stops its updates but not its routine.
    EXPECT_EQ(Frame(), Lines{"a tick"});

    script->SetEnabled(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Seen(), (Lines{"a enable", "a disable", "a enable"}));
    // No tick any more: deactivating the node ended the routine, which disabling the script had
    // not done. Start does not come a second time either.
    EXPECT_EQ(Frame(), (Lines{"a update", "a late"}));

    parent->Destroy();
    EXPECT_EQ(Seen(), (Lines{"a disable", "a destroy"}));
    EXPECT_FALSE(script);
}

TEST_F(SceneTest, StepsMayDestroyAndThrowWithoutHarmingTheFrame) {
    const auto parent = Node::Create("parent");
    const auto first = Node::Create("a", parent)->AddScript<Witness>(lines);
    Node::Create("b", parent)->AddScript<Witness>(lines);
    const auto thrower = Node::Create("c")->AddScript<Witness>(lines);
    // Gets awake, enable and start out of the way, so that the next frame begins with the updates.
    Frame();
    first->onStep = [&](std::string_view step) {
        if (step == "update") {
            first->GetNode().Destroy();
        } else if (step == "destroy") {
            parent->Destroy();
        }
    };
    // Captures nothing, so it can still be called when the fixture destroys this node after the
    // locals of the test are gone.
    thrower->onStep = [](std::string_view step) {
        if (step == "update") {
            throw Error("mutiny");
        }
    };

    // The update of a destroys its own node, and that destroy step destroys the parent, which
    // takes b along before b had its update. As each step is written after its callback, the list
    // runs from the innermost step outwards. The update of c throws and is not written, yet c
    // still gets its late step.
    EXPECT_EQ(Frame(), (Lines{"a disable", "b disable", "b destroy", "a destroy", "a update", "c late"}));
    EXPECT_EQ(reports.Take("mutiny"), 1);
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
    const auto ship = Node::Create("ship");
    const auto gun = Node::Create("gun", ship);
    gun->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(gun->Position(), Vector3::Forward);

    ship->SetPosition({10, 0, 0});
    ship->SetEulerAngles({0, 90, 0});
    ship->SetLocalScale(Vector3::One * 2);
    // The gun's offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by 10 to (12, 0, 0).
    EXPECT_TRUE(Vector3::Approximately(gun->Position(), {12, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(ship->InverseTransformPoint({12, 0, 0}), Vector3::Forward));
    // The gun is a child of the ship, so this would close a circle.
    EXPECT_THROW(ship->SetParent(gun), ArgumentError);

    // Leaving the parent keeps the place in the world, so the local values take over what the ship
    // had contributed.
    gun->SetParent(nullptr);
    EXPECT_TRUE(Vector3::Approximately(gun->LocalPosition(), {12, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(gun->LocalScale(), Vector3::One * 2));
    EXPECT_TRUE(Vector3::Approximately(gun->Forward(), Vector3::Right));

    gun->SetAsFirstSibling();
    EXPECT_EQ(ship->SiblingIndex(), 1);
}

TEST(QuaternionTest, AnglesAndDirectionsAgree) {
    // Angles are given from 0 to 360 because they are compared as plain numbers: -60 would come
    // back as 300. At a pitch of 90, yaw and roll turn about the same axis, so the case has a roll
    // of 0 to have one answer.
    for (const Vector3 angles : {Vector3{30, 200, 10}, Vector3{300, 45, 270}, Vector3{90, 120, 0}, Vector3{}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(Vector3::Distance(rotation.EulerAngles(), angles), 0.01f);
        const Quaternion look = Quaternion::LookRotation(rotation * Vector3::Forward, rotation * Vector3::Up);
        EXPECT_LT(Quaternion::Angle(look, rotation), 0.01f);
    }
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // The short way from 10 to 300 leads down through 0 and is 70 degrees long. Thirty of them end
    // at -20, which reads as 340.
    const Quaternion turned = Quaternion::RotateTowards(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 300, 0), 30);
    EXPECT_NEAR(turned.EulerAngles().y, 340, 0.01f);
}

}  // namespace
}  // namespace brinehold
