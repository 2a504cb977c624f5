/*
 * Checks the order in which EventDispatcher calls its listeners and how removal acts between and
 * during dispatches. Each listener appends its letter to a shared string, which Calls clears
 * before every dispatch.
 */
#include "framework/events/EventDispatcher.h"

#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class FrameworkBusTest : public ApplicationTest {
protected:
    std::string Listen(char letter, bool once = false, Action<> then = {}) {
        const auto listener = [=, this](const std::string&, const VariantMap&) {
            calls += letter;
            // Runs after the letter is noted, so a listener can change the registrations in the
            // middle of a dispatch.
            Invoke(then);
        };
        return EventDispatcher::AddEventListener("x", this, listener, once).value();
    }

    std::string Calls() {
        calls.clear();
        EventDispatcher::DispatchEvent("x");
        return calls;
    }

    std::string calls;
};

TEST_F(FrameworkBusTest, CallsTheNewestFirstAndDropsOneTimeListeners) {
    Listen('a');
    Listen('b', true);
    Listen('c');

    EXPECT_EQ(Calls(), "cba");
    EXPECT_EQ(Calls(), "ca");
    // Both remaining listeners belong to this target, yet one call removes just the older one, a.
    EventDispatcher::RemoveEventListener("x", this);
    EXPECT_EQ(Calls(), "c");
    EXPECT_FALSE(EventDispatcher::AddEventListener("x", this, {}));
    EXPECT_EQ(EventDispatcher::EventListenerCountByType("x"), 1);
}

TEST_F(FrameworkBusTest, RemovingAListenerDuringADispatchSkipsItAndRepeatsNobody) {
    const std::string first = Listen('a');
    Listen('b');
    // The newest listener runs first, so a is removed before its turn comes.
    Listen('c', false, [&] { EventDispatcher::RemoveEventListener("x", first); });

    EXPECT_EQ(Calls(), "cb");
}

}  // namespace
}  // namespace brinehold
