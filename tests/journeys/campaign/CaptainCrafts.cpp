#include "app/base/Constants.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "journeys/campaign/Captain.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {

namespace {

constexpr char Port[] = "camp_island_level";
constexpr char TrainingHall[] = "crew_fusion_building_0";
constexpr char FusionScreen[] = "crew_fusion_panel";

}  // namespace

bool Captain::TrainAPirate() {
    // The hall is in port; the captain goes home for it once nothing else is asked for elsewhere.
    if (Here() != Port) {
        return !OthersHaveWorkOpen(TaskType::OpenPanel) && LandOn(Port);
    }
    // The last step first: a fusion waiting for its yes, and the show after it.
    for (const char* button :
         {"crew_fusion_confirmation_panel/fuseButton", "crew_fusion_confirmation_panel/confirmButton",
          "crew_fusion_confirmation_panel/animationSkipButton"}) {
        if (player.Sees(button)) {
            player.Tap(button);
            player.Wait(2);
            return true;
        }
    }
    const auto halls = OnGrid(TrainingHall);
    if (halls.empty()) {
        return false;
    }
    // New hands come by mail, and join once their fee is paid.
    if (!player.Sees(FusionScreen) && (FetchTheMail() || HireAPirateHere())) {
        return true;
    }
    if (!player.Sees(FusionScreen)) {
        LookAt(halls.front());
        Tap(halls.front());
        player.Wait(1.5);
        if (!player.Sees(FusionScreen)) {
            return true;
        }
    }
    // Cards turn over at a tap to show their Fuse button. The first card is the best hand aboard, who is trained.
    const std::string targets = "crew_fusion_panel/activeCrewSelectionContainerTransform/";
    if (player.Sees(targets + "hiredFrontButton")) {
        player.Tap(targets + "hiredFrontButton");
        player.Wait(1);
        if (!player.Sees(targets + "hiredFusionButton")) {
            return false;
        }
        player.Tap(targets + "hiredFusionButton");
        player.Wait(1);
    }
    if (player.Sees("crew_fusion_panel/fusionCrewSelectionEmptyState")) {
        // Nobody is ashore to teach: the hall waits for spare hands.
        CloseAnyPanel();
        return false;
    }
    // Spare hands are picked one after another until the meter is full; a picked card stays turned over.
    const std::string teachers = "crew_fusion_panel/fusionCrewSelectionContainerTransform/";
    for (int pick = 0; pick < 4 && !player.Sees("crew_fusion_panel/fuseButton"); ++pick) {
        if (!player.Sees(teachers + "hiredFusionButton")) {
            if (!player.Sees(teachers + "hiredFrontButton")) {
                break;
            }
            player.Tap(teachers + "hiredFrontButton");
            player.Wait(1);
            continue;
        }
        player.Tap(teachers + "hiredFusionButton");
        player.Wait(1);
    }
    if (!player.Sees("crew_fusion_panel/fuseButton")) {
        return false;
    }
    player.Tap("crew_fusion_panel/fuseButton");
    player.Wait(1.5);
    return true;
}

bool Captain::HireAPirateHere() {
    const Ref<RuntimeCrewData> crew = Get<RuntimeCrewDataService>().GetRuntimeCrewData();
    // Pirates walk about rather than stand on cells.
    for (const Ref<GameEntity>& pirate : Get<SceneSystem>().GetAllEntitiesWithType("crew")) {
        if (!pirate->hasCrewMember() || !pirate->hasView() ||
            crew->IsCrewMemberAvailable(pirate->objectId(), pirate->uniqueId())) {
            continue;
        }
        LookAt(pirate);
        try {
            Tap(pirate);
        } catch (const DriverError&) {
            // A pirate can stroll under a button of the HUD; the next move finds another spot.
            return true;
        }
        player.Wait(0.6);
        if (player.Sees("crew_hud/hireButton")) {
            player.Tap("crew_hud/hireButton");
            player.Wait(1);
        }
        return true;
    }
    return false;
}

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
    if (HudOf(pedlar) != "order_list_expand_hud") {
        LookAt(pedlar);
        Tap(pedlar);
        player.Wait(1);
    }
    if (HudOf(pedlar) == "order_list_expand_hud" && WorkTheCardOf(pedlar)) {
        return true;
    }
    return FeedOrderOf(pedlar);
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
    skills[TaskType::OpenPanel] = [this](const TaskData& task, const RuntimeTaskData&) {
        // The training hall's yes-or-no card opens only once a pirate and the hands to teach them are chosen.
        if (task.target == Constants::PANEL_ID_CREW_FUSION_CONFIRMATION) {
            return TrainAPirate();
        }
        return false;
    };
    skills[TaskType::CompleteOrderType] = [this](const TaskData& task, const RuntimeTaskData&) {
        return TradeWithAPedlar(task.target);
    };
}

}  // namespace brinehold
