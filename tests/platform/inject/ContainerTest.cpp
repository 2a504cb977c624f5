/*
 * Registers two types that refer to each other and follows how the container builds, shares and
 * releases them. Their constructors and hooks append words to one Trace, so the text tells both
 * the order and the number of objects made. Building the container and then stepping a frame is
 * what sets the hooks going.
 */
#include "platform/inject/Container.h"

#include "platform/inject/Hooks.h"
#include "platform/inject/Injected.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

struct Trace {
    std::string text;
};

struct Harbour;

struct Pilot {
    Pilot() { Slot<Trace>().text += "pilot "; }
    // Harbour is only declared at this point, and the two types hold each other, so neither field
    // can be filled by plain construction.
    Injected<Harbour> harbour;
};

struct Harbour : IInitializable, ITickable {
    explicit Harbour(std::string name = {}) : name(std::move(name)) { Slot<Trace>().text += "harbour "; }
    void Initialize() override { Slot<Trace>().text += "initialize "; }
    void Tick() override { Slot<Trace>().text += "tick:" + name; }

    std::string name;
    Injected<Pilot> pilot;
};

class ContainerTest : public ApplicationTest {
protected:
    Container& container = Slot<Container>();
};

TEST_F(ContainerTest, BuildsEagerObjectsThenRunsTheHooks) {
    // Harbour is registered first but is lazy, so Pilot is built before it. It is still made in
    // time for its own Initialize.
    container.BindSingle<Harbour>("Tortuga").Lazy().WithInterfaces<IInitializable, ITickable>();
    container.BindSingle<Pilot>();
    container.Build();
    StepFrames();
    EXPECT_EQ(Slot<Trace>().text, "pilot harbour initialize tick:Tortuga");
}

TEST_F(ContainerTest, SinglesMayReferToEachOtherAndStillEndWithTheApplication) {
    container.BindSingle<Harbour>();
    container.BindSingle<Pilot>();
    // A weak pointer does not keep the pilot alive, so it expires only if the two objects do not
    // hold each other in a cycle of owners.
    const std::weak_ptr<Pilot> pilot = container.Resolve<Pilot>().Shared();
    EXPECT_EQ(pilot.lock()->harbour->pilot.Get(), pilot.lock().get());
    Restart();
    EXPECT_TRUE(pilot.expired());
}

TEST_F(ContainerTest, AFieldKeepsItsOwnPerRequestObject) {
    // Harbour has no registration here, so a Pilot must be constructible without resolving its own
    // field. Two words in the trace show that repeated Get calls make no further objects.
    container.BindPerRequest<Pilot>();
    const Injected<Pilot> first;
    const Injected<Pilot> second;
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first.AsRef().Get(), first.Get());
    EXPECT_EQ(Slot<Trace>().text, "pilot pilot ");
}

TEST_F(ContainerTest, RequestsMustMatchExactlyOneRegistration) {
    container.BindSingle<Harbour>().OnlyAs<ITickable>();
    container.BindInstance(MakeRef<Harbour>("Nassau"), "north");
    container.BindSingle<Harbour>().OnlyAs<ITickable>();
    container.BindSingleFrom<Pilot>([this] { return container.Resolve<Pilot>(); });

    EXPECT_EQ(Injected<Harbour>("north")->name, "Nassau");
    EXPECT_EQ(container.ResolveAll<ITickable>().size(), 2);
    // The unnamed registrations answer only for ITickable and the instance only under its name, so
    // a plain request for Harbour finds nothing. ITickable fails for the opposite reason, with two
    // matches.
    EXPECT_THROW(container.Resolve<Harbour>(), ResolutionError);
    EXPECT_THROW(container.Resolve<ITickable>(), ResolutionError);
    // The factory asks for the very type it is making, which must end in an error and not in
    // endless recursion.
    EXPECT_THROW(container.Resolve<Pilot>(), ResolutionError);
}

TEST_F(ContainerTest, AnOverrideAlsoStandsInUnderTheInterfaces) {
    container.Override<Harbour>(MakeRef<Harbour>("fake"));
    container.BindSingle<Harbour>("real").WithInterfaces<ITickable>();
    container.Build();
    StepFrames();
    // The word harbour appears once, from the fake, so the real object is not even constructed.
    EXPECT_EQ(Slot<Trace>().text, "harbour tick:fake");
}

}  // namespace
}  // namespace brinehold
