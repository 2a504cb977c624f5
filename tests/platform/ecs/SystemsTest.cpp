/*
 * Nests one group of systems in another and has each member write its name to a shared string, so
 * the final text shows the order of the calls.
 */
#include "platform/ecs/Systems.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

struct Mover : IExecuteSystem, ITearDownSystem {
    Mover(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void Execute() override { trace += name + " "; }
    void TearDown() override { trace += "~" + name + " "; }

    std::string& trace;
    std::string name;
};

TEST(SystemsTest, RunsEachPhaseOfItsMembersInTheOrderAdded) {
    std::string trace;
    const auto nested = MakeRef<Systems>();
    nested->Add(MakeRef<Mover>(trace, "b"));
    Systems systems;
    systems.Add(MakeRef<Mover>(trace, "a")).Add(nested).Add(MakeRef<Mover>(trace, "c"));

    systems.Initialize();
    systems.Execute();
    systems.LateExecute();
    systems.TearDown();

    // The nested group keeps its place between its neighbours, tear-down is not reversed, and
    // LateExecute adds nothing because Mover does not take part in it.
    EXPECT_EQ(trace, "a b c ~a ~b ~c ");
}

}  // namespace
}  // namespace brinehold
