#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "journeys/campaign/Captain.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {

namespace {

constexpr char Port[] = "camp_island_level";

}  // namespace

bool Captain::TradeWithAPedlar(const std::string& typeId) {
    // Pedlars call only in port, and not while the story has work for the captain elsewhere.
    if (Here() != Port) {
        return !OthersHaveWorkOpen(TaskType::CompleteOrderType) && LandOn(Port);
    }
    if (FetchTheMail()) {
        return true;
    }
    const auto pedlars = Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(typeId);
    if (pedlars.empty()) {
        // Pedlars call at the port while the captain is away; there is nothing to do here until one has.
        return false;
    }
    const Ref<GameEntity> pedlar = pedlars.front();
    try {
        if (HudOf(pedlar) != "order_list_expand_hud") {
            LookAt(pedlar);
            Tap(pedlar);
            player.Wait(1);
        }
        if (HudOf(pedlar) == "order_list_expand_hud" && WorkTheCardOf(pedlar)) {
            return true;
        }
        return FeedOrderOf(pedlar);
    } catch (const DriverError&) {
        // A pedlar by the edge of the port can stand under a button of the HUD; the next move looks again.
        CloseAnyPanel();
        return false;
    }
}

bool Captain::LiftTheFog(const std::string& cloudId) {
    TaskData lift;
    lift.target = cloudId;
    for (int move = 0; move < 10 && !OnGrid(cloudId + "_UI").empty(); ++move) {
        if (!FollowTheTutorial() && !CloseAnyPanel() && !skills.at(TaskType::OpenIslandCloudPatch)(lift, {})) {
            player.Wait(1);
        }
    }
    for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
    }
    return OnGrid(cloudId + "_UI").empty();
}

void Captain::LearnTheCraftsSkills() {
    skills[TaskType::CompleteOrderType] = [this](const TaskData& task, const RuntimeTaskData&) {
        return TradeWithAPedlar(task.target);
    };
}

}  // namespace brinehold
