/*
 * Turns progress in the game, such as chests, weapons, quests, chest missions, tutorials and
 * experience, into named analytics events. The functions gather their arguments into a map of keys
 * and texts, with numbers converted by `ToText`, and pass it to `SendEvent`. Quest steps given
 * with a task type and openings of the quest HUD go through `SendQuestFunnel`, which gives them
 * one common shape, while chapter quests have an event of their own. An `Attempt` around a body
 * also covers the work done before `SendEvent` is entered, such as adding up rewards or asking a
 * service.
 */
#include "analytics/tracker/TrackerContext.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeChestMissionDataService.h"

namespace brinehold {
namespace {

using tracker::Attempt;
using tracker::Records;

/// A list may name one object several times.
std::string RewardTotals(const std::vector<Loot>& rewards) {
    // Adding up by id gives one JSON entry for each object: loot of 5 and then 3 of the same id
    // becomes a single 8. An empty list leaves the map empty, and that is still written as JSON.
    AnalyticTracker::Amounts totals;
    for (const Loot& loot : rewards) {
        totals[loot.objectId] += loot.amount;
    }
    return tracker::JsonText(totals);
}

/// Every step of the quest funnel carries every key; these are empty where they do not apply.
void SendQuestFunnel(const std::string& type, const AnalyticsParameters& known) {
    AnalyticsParameters event{{"type", type}};
    // The loop follows this fixed list and not `known`, so a key that a caller puts in `known` is
    // dropped unless it is named here as well. A HUD opening with 3 active and 1 completed quests
    // sends "3" and "1" beside six empty values.
    for (const char* key :
         {"category", "quest_name", "quest_id", "gems", "xp", "rewards", "active_quests", "completed_quests"}) {
        event.Add(key, known.GetOr(key, ""));
    }
    // Asked for at sending time, so the event tells the chapter progress of this moment. A caller
    // that changes progress decides by its order of calls which state is told.
    event.Add("quest_status", Injected<RuntimeChaptersProgressionDataService>()->AnalyticChapterProgress());
    AnalyticTracker::SendEvent("quest_funnel", event);
}

}  // namespace

void AnalyticTracker::TrackChest(String type, String levelId, String itemId, const std::vector<Loot>& rewardsList) {
    Attempt([&] {
        SendEvent("chest",
                  {{"type", type}, {"level_id", levelId}, {"item_id", itemId}, {"rewards", RewardTotals(rewardsList)}});
    });
}

void AnalyticTracker::TrackWeapon(String type, String levelId, String itemId, int itemLevel, String source,
                                  const std::optional<Amounts>& salvageResults, String itemRarity) {
    Attempt([&] {
        AnalyticsParameters event{{"type", type},
                                  {"level_id", levelId},
                                  {"item_id", itemId},
                                  {"item_level", ToText(itemLevel)},
                                  {"source", source}};
        // An absent result leaves the key out, while a present but empty map still adds it. This
        // keeps "not salvaged" apart from "salvaged for nothing".
        if (salvageResults) {
            event.Add("salvage_result", tracker::JsonText(*salvageResults));
        }
        if (!itemRarity.empty()) {
            event.Add("item_rarity", itemRarity);
        }
        SendEvent("weapon", event);
    });
}

void AnalyticTracker::TrackChestMission(String type, String category, String chestMissionId, String reward,
                                        int gemSpend) {
    Attempt([&] {
        // The tier is not an argument but is read from the live mission data, so a call made after
        // `currentTier` has moved on reports the new tier.
        const int tier = Injected<RuntimeChestMissionDataService>()->GetRuntimeChestMissionData()->currentTier;
        AnalyticsParameters event{
            {"type", type}, {"category", category}, {"chest_mission_id", chestMissionId}, {"tier", ToText(tier)}};
        if (!reward.empty()) {
            event.Add("rewards", reward);
        }
        // Zero and negative amounts add no key, so a missing "amount" means that no gems were
        // spent.
        if (gemSpend > 0) {
            event.Add("amount", ToText(gemSpend));
        }
        SendEvent("chest_mission", event);
    });
}

void AnalyticTracker::TrackQuest(String type, String chapterId, String questId, String taskId, int progress,
                                 const std::vector<Loot>& rewardsList) {
    Attempt([&] {
        SendEvent("chapter", {{"type", type},
                              {"chapter_id", chapterId},
                              {"quest_id", questId},
                              {"task_id", taskId},
                              {"progress", ToText(progress)},
                              {"rewards", RewardTotals(rewardsList)}});
    });
}

// The type of the second argument picks the overload: a `TaskType` leads to the quest funnel, a
// chapter id to the "chapter" event.
void AnalyticTracker::TrackQuest(String type, TaskType taskType, String questName, String questId, int gems, int xp,
                                 const std::vector<Loot>& rewardsList) {
    Attempt([&] {
        AnalyticsParameters known{{"category", ToText(taskType)}, {"quest_name", questName}, {"quest_id", questId}};
        // For other types the `gems`, `xp` and `rewardsList` arguments are ignored, and
        // `SendQuestFunnel` fills their keys with empty texts.
        if (type == "collect") {
            tracker::Append(known,
                            {{"gems", ToText(gems)}, {"xp", ToText(xp)}, {"rewards", RewardTotals(rewardsList)}});
        }
        SendQuestFunnel(type, known);
    });
}

void AnalyticTracker::TrackQuestHudOpen(int activeQuests, int completedQuests) {
    Attempt([&] {
        SendQuestFunnel("open",
                        {{"active_quests", ToText(activeQuests)}, {"completed_quests", ToText(completedQuests)}});
    });
}

void AnalyticTracker::SendCloudEvent(String cloudId, String areaId) {
    SendEvent("cloud_unlock",
              {{"level_id", Records().player->currentLevelId}, {"cloud_id", cloudId}, {"area_id", areaId}});
}

void AnalyticTracker::SendLevelUpEvent() {
    SendEvent("level_up", {});
}

void AnalyticTracker::SendXPEarnedEvent(int amount, String target) {
    // The level id is looked up while the arguments are built, which happens before the guard
    // inside `SendEvent` begins. This outer `Attempt` is what covers that lookup.
    Attempt([&] {
        SendEvent("xp_earn",
                  {{"amount", ToText(amount)}, {"target_id", target}, {"level_id", Records().player->currentLevelId}});
    });
}

void AnalyticTracker::TrackTutorial(String id, int stepIndex) {
    SendEvent("tutorial", {{"id", id}, {"step", ToText(stepIndex)}});
}

void AnalyticTracker::TrackProfile(String step, String name, String details) {
    Attempt([&] { SendEvent("profile", {{"step", step}, {"name", name}, {"details", details}}); });
}

void AnalyticTracker::SendTaskEvent(String type, String task_id, String reward, int amount) {
    SendEvent("task", {{"type", type}, {"task_id", task_id}, {"reward", reward}, {"amount", ToText(amount)}});
}

void AnalyticTracker::SendMissionEvent(String missionId, String status, String missionZone, String missionStep) {
    SendEvent(
        "mission",
        {{"mission_Id", missionId}, {"status", status}, {"mission_zone", missionZone}, {"missionStep", missionStep}});
}

}  // namespace brinehold
