#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <map>
#include <set>
#include <unordered_set>

#include <fmt/format.h>

#include "content/ShippedContent.h"
#include "platform/core/Strings.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

const std::vector<std::string> Threads = {"Main", "One", "Two", "Three"};

struct Chapter {
    std::string thread;
    std::vector<std::string> next;
    std::vector<std::string> required;
};

/// Plays every order in which the running chapters can be collected, as the chapter system starts and queues them,
/// and names each chapter that a hand-on dropped, because its thread still ran another, and that never ran after.
/// The pirate level is left out: a chapter waiting for it starts later in a free thread, so it never loses one.
class StoryWalk {
public:
    static constexpr size_t MaxChapters = 256;

    explicit StoryWalk(const std::map<std::string, Chapter>& byId) {
        EXPECT_LE(byId.size(), MaxChapters) << "the walk keeps at most this many chapters";
        for (const auto& [id, chapter] : byId) {
            numbers[id] = static_cast<int>(ids.size());
            ids.push_back(id);
        }
        for (const auto& [id, chapter] : byId) {
            Node node{static_cast<int>(std::ranges::find(Threads, chapter.thread) - Threads.begin()), {}, {}};
            for (const std::string& each : chapter.next) {
                if (numbers.contains(each)) {
                    node.next.push_back(numbers.at(each));
                }
            }
            for (const std::string& each : chapter.required) {
                node.required.push_back(numbers.contains(each) ? numbers.at(each) : -1);
            }
            nodes.push_back(node);
        }
    }

    std::set<std::string> LostHandOns(const std::string& first) {
        Story story;
        story.running.fill(-1);
        story.rewarded.fill(false);
        story.running.at(nodes.at(numbers.at(first)).thread) = numbers.at(first);
        Visit(story);
        return lost;
    }

private:
    struct Node {
        int thread;
        std::vector<int> next;
        std::vector<int> required;
    };

    struct Story {
        std::string Key() const {
            std::string key(reinterpret_cast<const char*>(running.data()), sizeof(running));
            key += completed.to_string() + dropped.to_string();
            for (int thread = 0; thread < 4; ++thread) {
                key += rewarded.at(thread) ? '+' : '-';
            }
            for (const int each : waiting) {
                key += static_cast<char>(each);
            }
            return key;
        }

        std::array<int, 4> running;
        std::array<bool, 4> rewarded;
        std::bitset<MaxChapters> completed;
        std::bitset<MaxChapters> dropped;
        std::vector<int> waiting;
    };

    bool Met(const Story& story, int id) const {
        return std::ranges::all_of(nodes.at(id).required,
                                   [&](int each) { return each >= 0 && story.completed.test(each); });
    }

    static void Wait(Story& story, int id) {
        if (std::ranges::find(story.waiting, id) == story.waiting.end()) {
            story.waiting.push_back(id);
        }
    }

    void Start(Story& story, int id) const {
        if (story.completed.test(id)) {
            return;
        }
        const int own = nodes.at(id).thread;
        for (int thread = 0; thread < 4; ++thread) {
            const bool occupied = story.running.at(thread) >= 0;
            if (!occupied && thread != own) {
                continue;
            }
            if (!occupied) {
                story.running.at(own) = id;
                story.rewarded.at(own) = false;
                continue;
            }
            if (!story.rewarded.at(thread)) {
                continue;
            }
            if (Met(story, id)) {
                story.running.at(thread) = -1;
                if (story.running.at(own) < 0) {
                    story.running.at(own) = id;
                    story.rewarded.at(own) = false;
                }
            } else {
                Wait(story, id);
            }
        }
        if (std::ranges::find(story.running, id) == story.running.end() &&
            std::ranges::find(story.waiting, id) == story.waiting.end()) {
            story.dropped.set(id);
        }
    }

    void Collect(Story& story, int id) const {
        for (int thread = 0; thread < 4; ++thread) {
            if (story.running.at(thread) < 0 || !story.rewarded.at(thread)) {
                continue;
            }
            if (story.running.at(thread) == id) {
                story.completed.set(id);
            }
            if (nodes.at(id).next.empty()) {
                story.running.at(thread) = -1;
            }
            for (const int each : nodes.at(id).next) {
                Start(story, each);
            }
        }
        std::vector<int> started;
        for (const int each : std::vector(story.waiting)) {
            if (!Met(story, each) || story.running.at(nodes.at(each).thread) >= 0) {
                continue;
            }
            Start(story, each);
            started.push_back(each);
        }
        std::erase_if(story.waiting, [&](int each) { return std::ranges::find(started, each) != started.end(); });
    }

    void Visit(const Story& story) {
        if (!seen.insert(story.Key()).second) {
            return;
        }
        bool ended = true;
        for (int thread = 0; thread < 4; ++thread) {
            if (story.running.at(thread) >= 0 && !story.rewarded.at(thread)) {
                ended = false;
                Story after = story;
                after.rewarded.at(thread) = true;
                Collect(after, story.running.at(thread));
                Visit(after);
            }
        }
        for (size_t id = 0; ended && id < ids.size(); ++id) {
            if (story.dropped.test(id) && !story.completed.test(id)) {
                lost.insert(fmt::format("{} was handed on to thread {} while it ran another, and never ran", ids.at(id),
                                        Threads.at(nodes.at(id).thread)));
            }
        }
    }

    std::vector<std::string> ids;
    std::map<std::string, int> numbers;
    std::vector<Node> nodes;
    std::unordered_set<std::string> seen;
    std::set<std::string> lost;
};

std::map<std::string, Chapter> ChaptersOf(const ShippedContent& content) {
    std::map<std::string, Chapter> chapters;
    for (const auto* row : content.Rows("chapters_data")) {
        chapters[row->value.At("id").AsString()] = {row->value.At("threadType").ToString(),
                                                    ShippedContent::TextsAt(row->value, "nextChapterIds"),
                                                    ShippedContent::TextsAt(row->value, "requiredChapters")};
    }
    return chapters;
}

using StoryTest = ApplicationTest;

TEST_F(StoryTest, NoChapterIsHandedOnToAThreadThatStillRunsAnother) {
    // A hand-on to a busy thread is dropped by the chapter system, so the story must never make one.
    const ShippedContent content;
    std::vector<std::string> firsts;
    for (const auto* row : content.Rows("command_data")) {
        if (row->value.Get("type").ToString() == "INITIALISE_CHAPTER") {
            firsts.push_back(Strings::Split(row->value.At("output").AsString(), ',').at(0));
        }
    }
    ASSERT_FALSE(firsts.empty());
    for (const std::string& first : firsts) {
        EXPECT_THAT(StoryWalk(ChaptersOf(content)).LostHandOns(first), testing::IsEmpty()) << "starting at " << first;
    }

    // The walk itself sees such a hand-on: A hands B on to thread One while C may still run there.
    const std::map<std::string, Chapter> busy = {
        {"A", {"Main", {"B", "C"}, {}}}, {"B", {"One", {"D"}, {}}}, {"C", {"Two", {}, {}}}, {"D", {"Two", {}, {}}}};
    EXPECT_THAT(StoryWalk(busy).LostHandOns("A"),
                testing::ElementsAre("D was handed on to thread Two while it ran another, and never ran"));
}

// Goods that a chapter pays wait in the mailbox at Brinehold, half an hour from the start: the opening paid a new
// player goods that he could not reach, and its words told him of a mailbox that he had never seen.
TEST_F(StoryTest, NoChapterPaysInGoodsBeforeThePlayerReachesTheMailbox) {
    const ShippedContent content;
    std::map<std::string, const JsonValue*> chapters;
    for (const auto* row : content.Rows("chapters_data")) {
        chapters[row->value.At("id").AsString()] = &row->value;
    }
    std::set<std::string> toBrinehold;
    for (const auto* row : content.Rows("tasks_data")) {
        if (row->value.At("taskType").ToString() == "VisitIsland" &&
            row->value.Get("target").ToString() == "camp_island_level") {
            toBrinehold.insert(row->value.At("id").AsString());
        }
    }
    std::map<std::string, std::vector<std::string>> loot;
    for (const auto* row : content.Rows("loot_data")) {
        loot[row->value.At("lootId").AsString()] = ShippedContent::TextsAt(row->value, "guaranteedObjectLoot/Key");
    }
    // The chapters that can be collected before the player has been to Brinehold: from the first on, each whose
    // required chapters all come before it, up to the one that takes the player there.
    std::set<std::string> before;
    std::vector<std::string> next = {"chapter_A"};
    while (!next.empty()) {
        const std::string id = next.back();
        next.pop_back();
        const JsonValue& chapter = *chapters.at(id);
        const std::vector<std::string> tasks = ShippedContent::TextsAt(chapter, "tasks");
        const bool goesThere = std::ranges::any_of(tasks, [&](const auto& task) { return toBrinehold.contains(task); });
        const std::vector<std::string> required = ShippedContent::TextsAt(chapter, "requiredChapters");
        if (goesThere || before.contains(id) ||
            !std::ranges::all_of(required, [&](const auto& each) { return before.contains(each); })) {
            continue;
        }
        before.insert(id);
        std::ranges::copy(ShippedContent::TextsAt(chapter, "nextChapterIds"), std::back_inserter(next));
    }
    EXPECT_GE(before.size(), 8U);
    for (const std::string& id : before) {
        for (const std::string& reward : loot[chapters.at(id)->At("lootId").AsString()]) {
            EXPECT_TRUE(reward == "sc" || reward == "hc") << id << " pays " << reward << " into the mailbox";
        }
    }
}

// The raids after the scrapyard's lesson want two guns aboard the sloop: the chapter that opens the lesson pays one
// for the free ring and another to break up, so that doing what the story asks never leaves the ship one gun short.
TEST_F(StoryTest, TheChapterBeforeTheScrapyardsTaskPaysAGunToBreakUpBesideOneToMount) {
    const ShippedContent content;
    std::set<std::string> scrapTasks;
    for (const auto* row : content.Rows("tasks_data")) {
        if (row->value.At("taskType").ToString() == "CollectFromGridType" &&
            row->value.Get("target").ToString().starts_with("salvage_type")) {
            scrapTasks.insert(row->value.At("id").AsString());
        }
    }
    std::map<std::string, std::vector<std::string>> loot;
    for (const auto* row : content.Rows("loot_data")) {
        loot[row->value.At("lootId").AsString()] = ShippedContent::TextsAt(row->value, "guaranteedObjectLoot/Key");
    }
    std::set<std::string> scrapChapters;
    for (const auto* row : content.Rows("chapters_data")) {
        const std::vector<std::string> tasks = ShippedContent::TextsAt(row->value, "tasks");
        if (std::ranges::any_of(tasks, [&](const auto& task) { return scrapTasks.contains(task); })) {
            scrapChapters.insert(row->value.At("id").AsString());
        }
    }
    ASSERT_FALSE(scrapChapters.empty());
    int openers = 0;
    for (const auto* row : content.Rows("chapters_data")) {
        const std::vector<std::string> next = ShippedContent::TextsAt(row->value, "nextChapterIds");
        if (std::ranges::none_of(next, [&](const auto& id) { return scrapChapters.contains(id); })) {
            continue;
        }
        ++openers;
        const std::vector<std::string>& pays = loot[row->value.At("lootId").AsString()];
        const auto guns = std::ranges::count_if(pays, [](const std::string& key) { return key.starts_with("weapon"); });
        EXPECT_GE(guns, 2) << row->value.At("id").AsString() << " pays " << guns << " gun(s) before the scrapyard";
    }
    EXPECT_GT(openers, 0);
}

// A chapter opens on the Tasks screen, where the last one was collected. Its words may be told over the screen, but a
// line that sends the player on, and every finger, came with the screen still over the place that they meant.
TEST_F(StoryTest, AChaptersOpeningWordsPutTheTasksScreenAwayBeforeTheySendThePlayerOn) {
    const ShippedContent content;
    std::map<std::string, std::map<int, std::vector<std::string>>> awakeActions;
    for (const auto* row : content.Rows("tutorial_steps_data")) {
        awakeActions[row->value.At("id").AsString()][row->value.At("index").AsInt()] =
            ShippedContent::TextsAt(row->value, "awakeActions");
    }
    int chapters = 0;
    for (const auto* row : content.Rows("tutorials_data")) {
        const std::string id = row->value.At("id").AsString();
        if (!row->value.At("trigger").AsString().starts_with("start_chapter_")) {
            continue;
        }
        ++chapters;
        bool away = false;
        for (const auto& [index, actions] : awakeActions[id]) {
            away = away || std::ranges::count(actions, "closeGUIPanel?quest_panel") > 0;
            const bool points = std::ranges::any_of(
                actions, [](const std::string& action) { return action.starts_with("pointFinger"); });
            EXPECT_TRUE(away || !points) << id << " points a finger at step " << index << " over the Tasks screen";
        }
        EXPECT_TRUE(away) << id << " ends with the Tasks screen still up";
    }
    EXPECT_GT(chapters, 40);
}

}  // namespace
}  // namespace brinehold
