/*
 * Checks the order and reach of event dispatch on a static bus that is separate for each payload
 * type. Listeners subscribe by event id and are called in the order of subscription. The tests
 * change subscriptions, dispatch again or throw from inside a listener, and read the outcome from
 * a string of letters. Listeners are owned by the tests, and destroying one also ends its
 * subscriptions.
 */
#include "app/base/events/EventDispatcherService.h"
#include "platform/core/Action.h"
#include "platform/core/Errors.h"
#include "support/EventRecorder.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using StringBus = EventDispatcherService<>;

class EventBusTest : public ApplicationTest {
protected:
    struct Listener : IEventListener<> {
        void Receive(const std::string&) override { Invoke(onReceive); }

        Action<> onReceive;
    };

    /// Subscribes a listener that notes its letter in `calls` and then does `then`.
    std::unique_ptr<Listener> Listen(char letter, std::string_view eventId, Action<> then = {}) {
        auto listener = std::make_unique<Listener>();
        // The letter is noted before `then` runs, so a listener that throws still shows up in
        // `calls`. `then` may be empty.
        listener->onReceive = [=, this] {
            calls += letter;
            Invoke(then);
        };
        StringBus::Subscribe(listener.get(), eventId);
        return listener;
    }

    std::string CallsOf(std::string_view eventId) {
        calls.clear();
        StringBus::Dispatch(eventId);
        return calls;
    }

    std::string calls;
};

TEST_F(EventBusTest, EachPayloadTypeIsABusOfItsOwn) {
    // The same id "x" is used on three buses on purpose: only the payload type keeps them apart.
    EventRecorder<> plain{"x"};
    EventRecorder<int> numbers{"x", "x", "y"};
    EventRecorder<std::string> texts{"x"};

    EventDispatcherService<int>::Dispatch("x", 7);
    // `numbers` is subscribed twice to "x" and so gets 7 twice. A single Unsubscribe removes all
    // its subscriptions, and 8 is never received.
    EventDispatcherService<int>::Unsubscribe(&numbers);
    EventDispatcherService<int>::Dispatch("y", 8);
    EventDispatcherService<std::string>::Dispatch("x", "seven");

    EXPECT_THAT(numbers.values, ElementsAre(7, 7));
    EXPECT_THAT(texts.values, ElementsAre("seven"));
    EXPECT_TRUE(plain.ids.empty());
}

TEST_F(EventBusTest, ADispatchReachesRemovedListenersButNeitherNewNorDestroyedOnes) {
    std::unique_ptr<Listener> removed;
    std::unique_ptr<Listener> destroyed;
    std::unique_ptr<Listener> added;
    const auto first = Listen('a', "x", [&] {
        StringBus::Unsubscribe(removed.get());
        destroyed.reset();
        // Without this check the second dispatch would replace and destroy the listener 'd' before
        // its turn, and it would not be called.
        if (!added) {
            added = Listen('d', "x");
        }
    });
    removed = Listen('b', "x");
    destroyed = Listen('c', "x");

    // The listeners of a dispatch are settled when it begins: 'b' is still called although just
    // unsubscribed, and 'd' has to wait for the next one. The destroyed 'c' must be skipped.
    EXPECT_EQ(CallsOf("x"), "ab");
    EXPECT_EQ(CallsOf("x"), "ad");
}

TEST_F(EventBusTest, AnInnerDispatchFinishesFirst) {
    const auto outer = Listen('a', "outer", [] { StringBus::Dispatch(""); });
    const auto next = Listen('b', "outer");
    const auto inner = Listen('i', "");

    EXPECT_EQ(CallsOf("outer"), "aib");
}

TEST_F(EventBusTest, AnExceptionEndsOnlyThatDispatch) {
    bool fail = true;
    const auto first = Listen('a', "x", [&] {
        // The exchange makes the first call alone throw. The second dispatch then proves that the
        // failure left both subscriptions in place.
        if (std::exchange(fail, false)) {
            throw Error("no");
        }
    });
    const auto second = Listen('b', "x");

    EXPECT_THROW(StringBus::Dispatch("x"), Error);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(CallsOf("x"), "ab");
}

}  // namespace
}  // namespace brinehold
