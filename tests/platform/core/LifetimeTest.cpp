/*
 * Checks what happens when something is used, raised or shut down while its owner, its listeners
 * or the event itself are going away. Small structs serve as owners and slots, and the fixture's
 * Restart puts a fresh application in place of the old one.
 */
#include "platform/core/Lifetime.h"

#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Reports.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using LifetimeTest = ApplicationTest;

struct Parrot : virtual LifetimeOwner {
    int words = 0;
};

TEST_F(LifetimeTest, UsingSomethingAbsentThrowsAndNamesItsType) {
    auto parrot = MakeRef<Parrot>();
    const Handle<Parrot> handle = parrot.Get();
    EXPECT_TRUE(handle);

    parrot = nullptr;
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->words++, NullReferenceError);
    EXPECT_FALSE(Guarded([&] { parrot->words++; }));
    EXPECT_EQ(reports.Take("NullReferenceError: Used a Parrot that"), 1);
}

TEST_F(LifetimeTest, ARaiseCallsRemovedListenersButNotEndedOrNewOnes) {
    Event<int> event;
    Lifetime shortLived;
    std::string calls;
    ListenerId removed = ListenerId::None;
    event.Add(this, [&](int) {
        calls += "a";
        event.Remove(removed);
        shortLived.Renew();
        event.Add(this, [&](int) { calls += "n"; });
    });
    removed = event.Add(this, [&](int value) { calls += std::to_string(value); });
    event.Add(shortLived, [&](int) { calls += "x"; });

    event.Raise(1);
    event.Raise(2);
    // Raise(1) calls a and, though just removed, the second listener; the renewed lifetime
    // silences x, and n was added too late. Raise(2) calls a and the first n, but not the n added
    // during it.
    EXPECT_EQ(calls, "a1an");
}

TEST_F(LifetimeTest, AListenerMayDestroyItsEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Add(this, [&] { event.reset(); });
    event->Add(this, [&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

struct Logbook {
    int entries = 0;
};

struct Lookout {
    // Reads another slot while shutting down, so the slots must stay in place until each has had
    // its Shutdown; a Logbook created anew would show 0 instead of 3.
    void Shutdown() { *entriesAtShutdown = Slot<Logbook>().entries; }

    // Points at a local of the test, because the Lookout itself is gone after the restart. It has
    // to be set before then, since Shutdown writes through it.
    int* entriesAtShutdown = nullptr;
};

TEST_F(LifetimeTest, ARestartShutsSlotsDownTogetherAndThenForgetsThem) {
    int entriesAtShutdown = 0;
    Slot<Lookout>().entriesAtShutdown = &entriesAtShutdown;
    Slot<Logbook>().entries = 3;
    const Owner application = Owner::OfApplication();

    Restart();
    EXPECT_EQ(entriesAtShutdown, 3);
    EXPECT_EQ(Slot<Logbook>().entries, 0);
    EXPECT_FALSE(application.IsAlive());
}

}  // namespace
}  // namespace brinehold
