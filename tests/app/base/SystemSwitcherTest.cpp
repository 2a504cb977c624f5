/*
 * Drives the static SystemSwitcher with small systems that write every call into one shared list,
 * so the tests can check order as well as occurrence. The fixture registers two named sets and a
 * global one, switches to "island" and clears the list. Each test then switches, pauses or tears
 * down and compares the notes, and an event recorder keeps the names of the switches made.
 */
#include "app/base/loop/SystemSwitcher.h"

#include "app/base/loop/AwakeStateSystem.h"
#include "support/EventRecorder.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

struct NotingSystem : AwakeStateSystem, IExecuteSystem, ILateExecuteSystem, ITearDownSystem {
    NotingSystem(std::string name, std::vector<std::string>& notes) : name(std::move(name)), notes(notes) {}

    void Awake() override { notes.push_back(name + " wakes"); }
    void Initialize() override {
        // The base runs before the note is written, so "up" follows anything the base call notes.
        AwakeStateSystem::Initialize();
        notes.push_back(name + " up");
    }
    void Execute() override { notes.push_back(name); }
    void LateExecute() override { notes.push_back(name + " late"); }
    void TearDown() override { notes.push_back(name + " down"); }

    std::string name;
    std::vector<std::string>& notes;
};

class SystemSwitcherTest : public ApplicationTest {
protected:
    SystemSwitcherTest() {
        SystemSwitcher::Add("island", SetOf("island"));
        SystemSwitcher::Add("sea", SetOf("sea"));
        // A second set under a taken name must be dropped. If it replaced or joined the first,
        // "ignored" would turn up in the notes.
        SystemSwitcher::Add("sea", SetOf("ignored"));
        SystemSwitcher::SetAsGlobal(global);
        SystemSwitcher::SwitchAndInitialize("island");
        // Drops the notes of the start-up, so that a test sees only what it causes itself.
        notes.clear();
    }

    Ref<Systems> SetOf(const std::string& name) {
        const auto set = MakeRef<Systems>();
        set->Add(MakeRef<NotingSystem>(name, notes));
        return set;
    }

    std::vector<std::string> Frame() {
        notes.clear();
        SystemSwitcher::Execute();
        SystemSwitcher::LateExecute();
        return notes;
    }

    std::vector<std::string> notes;
    Ref<Systems> global = SetOf("global");
    // Members are built before the constructor's body runs, so this recorder already catches the
    // first switch to "island".
    EventRecorder<std::string> switches{"switch_system"};
};

TEST_F(SystemSwitcherTest, TheNamedSetRunsFirstAndOnlyItPauses) {
    EXPECT_THAT(Frame(), ElementsAre("island", "global", "island late", "global late"));
    SystemSwitcher::PauseExecution();
    EXPECT_THAT(Frame(), ElementsAre("global", "global late"));

    // An unknown name keeps the current set and sends no event, yet it lifts the pause.
    SystemSwitcher::SwitchAndInitialize("unknown");
    EXPECT_THAT(Frame(), testing::Contains("island"));
    EXPECT_THAT(switches.values, ElementsAre("island"));
}

TEST_F(SystemSwitcherTest, EverySwitchInitialisesButASystemWakesOnce) {
    SystemSwitcher::SwitchAndInitialize("sea");
    SystemSwitcher::SwitchAndInitialize("sea");

    // Switching to the set that is already current still tears it down and initialises it again,
    // but without a second "sea wakes".
    EXPECT_THAT(notes, ElementsAre("island down", "sea wakes", "sea up", "sea down", "sea up"));
    EXPECT_THAT(switches.values, ElementsAre("island", "sea", "sea"));
}

TEST_F(SystemSwitcherTest, TheGlobalSetIsInitialisedAgainOnlyAfterATearDown) {
    // The global set is already up, so this call adds no note. After the teardown the same call
    // gives "global up", and the Execute between them finds nothing to run.
    SystemSwitcher::SetAsGlobal(global);
    SystemSwitcher::GlobalTearDown();
    SystemSwitcher::Execute();
    SystemSwitcher::SetAsGlobal(global);

    EXPECT_THAT(notes, ElementsAre("island down", "global down", "global up"));
}

}  // namespace
}  // namespace brinehold
