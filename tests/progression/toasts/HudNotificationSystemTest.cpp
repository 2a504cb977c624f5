/*
 * Feeds task progress into the game as events and checks which quest toasts come out, and when.
 * Updates go in through the dispatcher, the game clock is moved by stepping or waiting, and the
 * recorder gathers what was announced. The checks build on one another, so their order and waits
 * matter.
 */
#include "progression/toasts/HudNotificationSystem.h"

#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/progression/TaskData.h"
#include "data/store/DatabaseService.h"
#include "platform/json/Json.h"
#include "progression/chapters/TaskUpdatedEventData.h"
#include "progression/toasts/QuestNotification.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace brinehold {

namespace {

class HudNotificationSystemTest : public GameTest {
protected:
    HudNotificationSystemTest() {
        // The amounts set the caps: logs end at 5, while gold at 40 of 100 stays unfinished.
        for (const char* task : {R"({"id":"logs","amount":5})", R"({"id":"gold","amount":100})"}) {
            Get<DatabaseService>()
                .GetTyped<Ref<TasksDataRoot>>("tasks_data_root")
                ->root.push_back(FromJson<Ref<TaskData>>(task, "test"));
        }
    }

    static void Update(const std::string& taskId, float progress) {
        EventDispatcherService<TaskUpdatedEventData>::Dispatch(Constants::EVENT_TASK_UPDATED,
                                                               {.taskId = taskId, .currentProgress = progress});
    }

    EventRecorder<QuestNotification> toasts{Constants::EVENT_QUEST_NOTIFICATION};
};

TEST_F(HudNotificationSystemTest, UpdatesOfOneTaskWaitAsOneToastAndOthersKeepTheirDistance) {
    // Sent out of order within one frame, so the merged toast must sort its steps.
    Update("logs", 1);
    Update("logs", 3);
    Update("logs", 2);
    player.Step();
    ASSERT_EQ(toasts.values.size(), 1u);
    EXPECT_THAT(toasts.values.at(0).completedSteps, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(toasts.values.at(0).isNew);

    player.Wait(2);
    Update("gold", 40);
    Update("logs", 9);  // the toast on screen follows at once, and pushes the next one back
    ASSERT_EQ(toasts.values.size(), 2u);
    EXPECT_THAT(toasts.values.at(1).completedSteps, testing::ElementsAre(5)) << "shown at most at its amount";
    EXPECT_FALSE(toasts.values.at(1).isNew);
    EXPECT_TRUE(toasts.values.at(1).IsComplete());

    // About four seconds after the first toast gold still waits, yet it comes within 3.5 seconds
    // of the second, so the gap runs from the latest toast.
    player.Wait(2);
    EXPECT_EQ(toasts.values.size(), 2u);
    player.Wait(1.5);
    ASSERT_EQ(toasts.values.size(), 3u);
    EXPECT_EQ(toasts.values.at(2).id, "gold");
}

}  // namespace

}  // namespace brinehold
