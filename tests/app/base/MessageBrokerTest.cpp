/*
 * Checks delivery of typed messages to member functions of subscribed objects. Handlers run
 * synchronously inside Publish and append to one string, so its letters give the order of the
 * calls. Subscriptions are grouped by object and end by hand or with the life of the object.
 */
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/MessageBrokerService.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class MessageBrokerTest : public ApplicationTest {
protected:
    struct Screen : LifetimeOwner {
        Screen(MessageBrokerTest& test, char letter) : test(test), letter(letter) {}

        // Handlers may take the message by reference, as here, or by value, as OnArea does.
        void OnTap(const SeedTapEvent&) { test.calls += letter; }
        void OnArea(ZoneAreaUnlockedEvent message) { test.calls += message.AreaId; }
        void OnTapOnce(const SeedTapEvent&) {
            test.calls += '!';
            test.broker.Unsubscribe(this, &Screen::OnTapOnce);
        }

        MessageBrokerTest& test;
        char letter;
    };

    std::string CallsOfTap() {
        calls.clear();
        broker.Publish(SeedTapEvent{});
        return calls;
    }

    MessageBrokerService broker;
    std::string calls;
    // The screens are declared after the broker and so destroyed before it, while it can still
    // drop their subscriptions.
    Screen a{*this, 'a'};
    Screen b{*this, 'b'};
    Screen c{*this, 'c'};
};

TEST_F(MessageBrokerTest, HandlersRunGroupedByObjectAndANewcomerTakesAVacatedPlace) {
    for (Screen* screen : {&a, &b, &a}) {
        broker.Subscribe(screen, &Screen::OnTap);
    }
    // The second subscription of `a` joins its first one instead of going behind `b`.
    EXPECT_EQ(CallsOfTap(), "aab");

    // One call removes one of the two equal subscriptions. After the second call the place of `a`
    // is empty, and `c` takes it ahead of `b`.
    broker.Unsubscribe(&a, &Screen::OnTap);
    EXPECT_EQ(CallsOfTap(), "ab");

    broker.Unsubscribe(&a, &Screen::OnTap);
    broker.Subscribe(&c, &Screen::OnTap);
    EXPECT_EQ(CallsOfTap(), "cb");
}

TEST_F(MessageBrokerTest, AHandlerThatRemovesItselfSkipsItsSuccessorOnce) {
    broker.Subscribe(&a, &Screen::OnTapOnce);
    broker.Subscribe(&a, &Screen::OnTap);

    // Removing itself moves the next handler of the same object into the place just passed, so
    // OnTap is missed in this round and runs in the next.
    EXPECT_EQ(CallsOfTap(), "!");
    EXPECT_EQ(CallsOfTap(), "a");
}

TEST_F(MessageBrokerTest, UnsubscribesByObjectByTypeOrAltogether) {
    for (Screen* screen : {&a, &b}) {
        broker.Subscribe(screen, &Screen::OnTap);
        broker.Subscribe(screen, &Screen::OnArea);
    }
    broker.UnsubscribeAll(&a);
    EXPECT_EQ(CallsOfTap(), "b");

    // This drops the tap handlers of the remaining objects, while their area handlers stay and
    // still receive "reef".
    broker.Unsubscribe<SeedTapEvent>();
    EXPECT_EQ(CallsOfTap(), "");
    broker.Publish(ZoneAreaUnlockedEvent{.AreaId = "reef"});
    // A null object means everyone, so "bay" reaches nobody.
    broker.UnsubscribeAll(nullptr);
    broker.Publish(ZoneAreaUnlockedEvent{.AreaId = "bay"});
    EXPECT_EQ(calls, "reef");
}

TEST_F(MessageBrokerTest, AHandlerNeedsALivingObject) {
    EXPECT_THROW(broker.Subscribe(nullptr, &Screen::OnTap), ArgumentError);
    {
        Screen closed(*this, 'x');
        // The subscription ends with the scope of `closed`. If it stayed, the next message would
        // go to a destroyed object.
        broker.Subscribe(&closed, &Screen::OnTap);
    }
    EXPECT_EQ(CallsOfTap(), "");
}

}  // namespace
}  // namespace brinehold
