/*
 * Checks the life of a local notification from queueing to the device's tray. While the game has
 * focus, notices wait in the manager; losing focus hands the pending ones to the notification
 * center, and those that fall due after the return are shown as toasts in the game. The tests play
 * focus changes by calling OnApplicationFocus and let time pass by stepping frames.
 */
#include <gmock/gmock.h>

#include "app/notifications/GameNotificationsManager.h"
#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Text.h"
#include "support/NotedAnalytics.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class NotificationsManagerTest : public ApplicationTest {
protected:
    NotificationsManagerTest() {
        NotedAnalytics::Install();
        // The clock is set before the manager starts, so due times are counted from a known
        // moment.
        Time::SetWallClock(DateTime(2025, 6, 2, 12, 0, 0, DateTimeKind::Utc));
        manager.Initialize({{"general", "General", "Everything"}});
    }

    // The returned object is the one that was scheduled, so a test can still change it or read its
    // id afterwards.
    Ref<IGameNotification> Queue(const std::string& title, double dueInSeconds) {
        const Ref<IGameNotification> notification = manager.CreateNotification();
        notification->Title = title;
        notification->DeliveryTime = Time::UtcNow().AddSeconds(dueInSeconds);
        manager.ScheduleNotification(notification);
        return notification;
    }

    /// The titles and badge numbers that the device holds.
    std::vector<std::pair<std::string, int>> Scheduled() const {
        return Lists::Select(center.Scheduled(), [](const SentNotification& sent) {
            return std::pair(sent.notification.title, sent.notification.number);
        });
    }

    NotificationCenter& center = Slot<NotificationCenter>();
    GameNotificationsManager manager;
};

TEST_F(NotificationsManagerTest, LeavingHandsOverWhatIsStillToComeInPlaceOfTheLastSet) {
    Queue("tokens", 80);
    Queue("repair", 3);
    Queue("too soon", 1);
    Queue("reminder", 86400);
    EXPECT_THAT(Scheduled(), IsEmpty());

    manager.OnApplicationFocus(false);
    // The notices are sorted by due time and numbered from 1 in that order. The one due in a
    // single second is too close to hand over and takes no number.
    EXPECT_THAT(Scheduled(), ElementsAre(Pair("repair", 1), Pair("tokens", 2), Pair("reminder", 3)));

    manager.OnApplicationFocus(true);
    StepFrames();
    // The badge is set after scheduling and still reaches the device, so the manager must keep
    // this very object and not a copy.
    Queue("own badge", 50)->BadgeNumber = 7;
    Queue("reminder", 86400);
    manager.OnApplicationFocus(false);
    // One notice with a badge of its own turns the numbering off, and the other keeps -1. Nothing
    // of the first set is left on the device.
    EXPECT_THAT(Scheduled(), ElementsAre(Pair("own badge", 7), Pair("reminder", -1)));
}

TEST_F(NotificationsManagerTest, AQueuedNoticeExpiresOrIsCancelledUnseen) {
    int expired = 0;
    manager.LocalNotificationExpired.Add(this, [&](const Ref<PendingNotification>&) { ++expired; });
    Queue("brief", 0.5);
    manager.CancelNotification(*Queue("withdrawn", 60)->Id);

    // A second of frames takes "brief" past its half second. Both notices end up gone, but the
    // cancelled one must not raise the expiry event.
    StepFrames(FramesPerSecond);
    manager.Execute();

    EXPECT_EQ(expired, 1);
    EXPECT_THAT(manager.PendingNotifications, IsEmpty());
}

TEST_F(NotificationsManagerTest, WhatFallsDueDuringPlayIsToastedInTurnAndKeptOutOfTheTray) {
    const auto toast = [] { return Scene::Find("title")->GetScript<Text>()->GetText(); };
    Queue("first", 3);
    Queue("second", 3.5);
    // Leaving and coming straight back gives both notices to the device, so they fall due while
    // the game is in focus.
    manager.OnApplicationFocus(false);
    manager.OnApplicationFocus(true);

    StepFrames(4 * FramesPerSecond);
    EXPECT_EQ(toast(), "first");
    EXPECT_THAT(center.Displayed(), IsEmpty());
    // Both are due within the first four seconds, yet the second toast waits until the first has
    // had its turn.
    StepFrames(4 * FramesPerSecond);
    EXPECT_EQ(toast(), "second");
    StepFrames(4 * FramesPerSecond);
    EXPECT_FALSE(Scene::Find("notificationToast"));
}

TEST_F(NotificationsManagerTest, TheNoticeThatOpenedTheGameLeavesTheTray) {
    // The fixture's own manager is shut down first, so that it cannot deal with the notice before
    // `next` does.
    manager.TearDown();
    const int id = center.Send({.title = "Ahoy"}, "general");
    StepFrames();
    center.Open(id);
    ASSERT_EQ(center.Displayed().size(), 1u);

    GameNotificationsManager next;
    EXPECT_THROW(next.GetLastNotification(), InvalidOperationError);
    // Starting up picks the opening notice from the center and takes it out of the tray. Before
    // this call there is no last notification to ask for, and a second call is refused.
    next.Initialize({});

    EXPECT_EQ(next.GetLastNotification()->Group, "general");
    EXPECT_THAT(center.Displayed(), IsEmpty());
    EXPECT_THROW(next.Initialize({}), InvalidOperationError);
}

}  // namespace

}  // namespace brinehold
