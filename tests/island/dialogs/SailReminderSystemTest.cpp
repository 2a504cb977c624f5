/*
 * Takes the sail reminder on the level HUD through two conditions that keep it hidden, one at a
 * time, then through the case that shows it and the tap that hides it again.
 */
#include "island/dialogs/SailReminderSystem.h"

#include "app/base/constants/EventIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "support/GameTest.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

using SailReminderSystemTest = GameTest;

TEST_F(SailReminderSystemTest, ShowsToAnIdleBeginnerWithNothingLeftToOpen) {
    player.PassStarterPackOffer();
    const Ref<GameConfig> config = Get<DataProviderSystem>().GetGameConfig();
    config->sailReminderDelayTime = 1;
    config->sailReminderBlockersObjectTypeIds = {"cloud"};
    const Handle<GUIPanelView> hud = Get<GUIService>().OpenPanelView("level_hud");
    hud->GetView("goto_zone")->GetNode().SetActive(true);
    const Node& reminder = hud->GetView("sail_reminder")->GetNode();
    const auto showsAtLevel = [&](int pirateLevel) {
        // The level is set before the event, which makes the system look again; the wait of 1.5
        // then outlasts the delay of 1 set above.
        Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = pirateLevel;
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, "ship_level_0");
        player.Wait(1.5);
        return reminder.ActiveSelf();
    };

    const Ref<GameEntity> blocker = Get<EntityFactory>().CreateGridObject("camp_cloud_0", 0, /*includeView=*/true);
    EXPECT_FALSE(showsAtLevel(config->sailReminderMinMaxLevelActive.max));
    blocker->Destroy();
    // The blocker is gone, so only the level, one past the maximum, holds the reminder back. At
    // the maximum itself it shows, so that bound is inclusive.
    EXPECT_FALSE(showsAtLevel(config->sailReminderMinMaxLevelActive.max + 1));
    EXPECT_TRUE(showsAtLevel(config->sailReminderMinMaxLevelActive.max));

    Get<SailReminderSystem>().Receive(Constants::EVENT_ENTITY_TAP_UP, blocker);
    EXPECT_FALSE(reminder.ActiveSelf());
}

}  // namespace
}  // namespace brinehold
