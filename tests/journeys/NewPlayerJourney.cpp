#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/Time.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "support/Player.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {
namespace {

/// A new player, who has read nothing but the README. They read only the screen: the hand, Marlow's words, the
/// buttons and the words of the first open task, never the game's records. Where they find no way on, the journey
/// fails with what the screen says.
class NewPlayerJourney : public testing::Test {
protected:
    /// One thing that the screen shows, as `Tree()` tells it.
    struct Shown {
        std::string name;
        std::string sprite;
        std::string text;
        Vector2 at;
        Vector2 size;
    };

    std::vector<Shown> Look() const {
        static const std::regex line(
            R"(^\s*(\S+)(?: <([^>]*)>)?(?: \"(.*)\")?.* at (-?[\d.]+),(-?[\d.]+) ([\d.]+)x([\d.]+)$)");
        std::vector<Shown> seen;
        std::istringstream tree(player.Tree());
        for (std::string row; std::getline(tree, row);) {
            std::smatch match;
            if (std::regex_match(row, match, line)) {
                seen.push_back({match[1],
                                match[2],
                                match[3],
                                {std::stof(match[4]), std::stof(match[5])},
                                {std::stof(match[6]), std::stof(match[7])}});
            }
        }
        return seen;
    }

    /// What the screen says, for a journey that finds no way on.
    std::string Words() const {
        std::string said;
        for (const Shown& shown : Look()) {
            if (!shown.text.empty()) {
                said += "\"" + shown.text + "\" ";
            }
        }
        return said;
    }

    bool AtSea() const { return player.Sees("zone_hud/questButton") || player.Sees("mini_map"); }

    /// A tap that the screen refuses (covered, gone) is a move that did nothing; the next move looks again.
    bool TryTap(const Target& target) {
        try {
            player.Tap(target);
            return true;
        } catch (const DriverError&) {
            return false;
        }
    }

    bool TryDrag(const Target& from, const Target& to) {
        try {
            player.Drag(from, to, 0.6);
            return true;
        } catch (const DriverError&) {
            return false;
        }
    }

    /// Words to be read, a popup to be closed.
    bool ReadWhatIsSaid() {
        if (player.Sees("tap_to_continue")) {
            return TryTap("tap_to_continue");
        }
        if (player.Sees("interactiveDialog")) {
            player.Wait(0.6);
            return TryTap(Vector2(Screen::Width() / 2.0f, Screen::Height() * 0.65f));
        }
        if (player.Sees(Target::Text("OK"))) {
            attacked = Strings::Contains(Words(), "under attack");
            return TryTap(Target::Text("OK"));
        }
        // An offer for money is waved away.
        if (player.Sees("starter_pack_panel/closeButton")) {
            return TryTap("starter_pack_panel/closeButton");
        }
        // A new ship shows what she brings.
        if (player.Sees(Target::Text("Continue"))) {
            return TryTap(Target::Text("Continue"));
        }
        // A good's detail, opened by a touch on its picture, is read and closed.
        if (player.Sees("object_info_panel/closeButton")) {
            return TryTap("object_info_panel/closeButton");
        }
        if (player.Sees("pirate_levelUp_dialog/closeButton")) {
            return TryTap("pirate_levelUp_dialog/closeButton");
        }
        return false;
    }

    /// The sliding hand is watched through one of its loops: it shows where to take something from, and where to.
    /// Between loops it goes from sight, and it starts each one where the last began.
    bool FollowTheSlidingHand() {
        if (!player.Sees("finger_slider")) {
            return false;
        }
        std::vector<std::vector<Vector2>> loops{{}};
        bool wasShown = true;
        bool complete = false;
        for (int frame = 0; frame < 150 && !complete; ++frame) {
            const bool shown = player.Sees("finger_slider");
            if (shown) {
                if (!wasShown && !loops.back().empty()) {
                    loops.emplace_back();
                }
                loops.back().push_back(player.RectOf("finger_slider").Center());
            }
            complete = loops.size() > 2 || (loops.size() == 2 && !shown && !loops.back().empty());
            wasShown = shown;
            player.Wait(1.0 / 30);
        }
        // The first loop was joined half way; a whole one follows it, unless the hand went for good.
        const std::vector<Vector2>& whole = loops.size() > 1 ? loops.at(1) : loops.front();
        if (whole.size() < 2 || Vector2::Distance(whole.front(), whole.back()) < 20) {
            return false;
        }
        return TryDrag(whole.front(), whole.back());
    }

    /// The pointing hand's tip rests on the top edge of what it points at, or, where the hand would hide its words,
    /// on its lower corner: the smallest thing shown at the tip or just below it is tapped.
    bool FollowThePointingHand() {
        if (!player.Sees("finger_pointer")) {
            return false;
        }
        const Vector2 tip = player.RectOf("finger_pointer").Center();
        const Vector2 above{tip.x, tip.y - 30};
        const std::vector<Shown> seen = Look();
        const Shown* best = nullptr;
        for (const Shown& shown : seen) {
            const auto at = [&](Vector2 point) {
                return std::abs(shown.at.x - point.x) <= shown.size.x / 2 &&
                       std::abs(shown.at.y - point.y) <= shown.size.y / 2;
            };
            const bool holds = at(tip) || at(above);
            const float area = shown.size.x * shown.size.y;
            if (holds && area > 400 && area < Screen::Width() * Screen::Height() * 0.2f &&
                !shown.name.starts_with("_pool") && !shown.name.starts_with("finger") &&
                (!best || area < best->size.x * best->size.y)) {
                best = &shown;
            }
        }
        return TryTap(best ? best->at : Vector2(tip.x, tip.y - 24));
    }

    /// The first open task's words, from the Tasks screen; a finished chapter is collected on the way.
    std::string FirstOpenTask() {
        const char* button = AtSea() ? "zone_hud/questButton" : "level_hud/open_chapter_panel";
        if (!player.Sees("quest_panel") && !TryTap(button)) {
            return "";
        }
        // Mid-fight the list is refused with a word to close; the next move reads that.
        try {
            player.WaitFor("questDesc", 5);
        } catch (const DriverError&) {
            return "";
        }
        if (player.Sees("questCollectButton")) {
            TryTap("questCollectButton");
            player.Wait(1);
            return "";
        }
        const std::string task = player.TextOf("questDesc");
        // The info button beside the title tells where and how.
        lastTip.clear();
        if (TryTap("toolTipButton") && player.Sees("toolTipDescription")) {
            lastTip = player.TextOf("toolTipDescription");
        }
        if (player.Sees("quest_panel/closeButton")) {
            TryTap("quest_panel/closeButton");
        }
        player.Wait(0.5);
        return task;
    }

    /// Two of a kind that lie on the island, by the pictures that the screen shows: one dragged onto the other.
    bool MergeAPair(const std::string& kind) {
        std::vector<Shown> goods;
        for (const Shown& shown : Look()) {
            // What grows where it stands (palms, hemp) is picked, not merged.
            if (shown.name.starts_with(kind) && shown.sprite.empty() && std::isdigit(shown.name.back()) &&
                !Strings::Contains(shown.name, "_raw_")) {
                goods.push_back(shown);
            }
        }
        for (std::size_t a = 0; a < goods.size(); ++a) {
            for (std::size_t b = a + 1; b < goods.size(); ++b) {
                if (goods.at(a).name == goods.at(b).name && Vector2::Distance(goods.at(a).at, goods.at(b).at) > 10) {
                    return TryDrag(goods.at(a).at, goods.at(b).at);
                }
            }
        }
        return false;
    }

    /// The first thing shown whose name begins so.
    std::optional<Vector2> Find(const std::string& kind) const {
        for (const Shown& shown : Look()) {
            if (shown.name.starts_with(kind) && shown.sprite.empty()) {
                return shown.at;
            }
        }
        return std::nullopt;
    }

    bool TapA(const std::string& kind) {
        const std::optional<Vector2> at = Find(kind);
        return at && TryTap(*at);
    }

    /// A plant is tapped once, and then the worker walks there and gathers it piece by piece: a second tap would call
    /// him off.
    bool SendTheWorkerTo(const std::string& kind) {
        if (!TapA(kind)) {
            return false;
        }
        player.Wait(12);
        return true;
    }

    /// A chest or crate that says how much it still holds, or else any chest.
    bool TapAChest(bool orAnyChest = true) {
        std::vector<Shown> chests;
        for (const Shown& shown : Look()) {
            if ((shown.name.starts_with("chest_") || shown.name == "crate") && shown.sprite.empty()) {
                chests.push_back(shown);
            }
        }
        for (const Shown& shown : Look()) {
            if (shown.name != "amountText" || !shown.text.starts_with("x")) {
                continue;
            }
            // Its badge stands over it.
            for (const Shown& chest : chests) {
                if (std::abs(chest.at.x - shown.at.x) < 40 && chest.at.y < shown.at.y) {
                    return TryTap(chest.at);
                }
            }
        }
        return orAnyChest && !chests.empty() && TryTap(chests.front().at);
    }

    /// Something whose name begins so, dropped on a thing of that name (or whose picture's name begins so), by where
    /// the screen shows them.
    bool DropOn(const std::string& what, const std::string& where, bool bySprite = false) {
        std::optional<Vector2> from;
        std::optional<Vector2> to;
        for (const Shown& shown : Look()) {
            // Equipment shows its picture under a name that all equipment shares; pictures on cards are no goods.
            // What grows (palms, hemp) stays put.
            const bool grows = Strings::Contains(shown.name, "_raw_") || Strings::Contains(shown.sprite, "_raw_");
            const bool picture = shown.name == "renderRoot" && shown.sprite.starts_with(what);
            if (!from && !grows && ((shown.name.starts_with(what) && shown.sprite.empty()) || picture)) {
                from = shown.at;
            }
            if (!to && (bySprite ? shown.sprite.starts_with(where) : shown.name == where)) {
                to = shown.at;
            }
        }
        return from && to && TryDrag(*from, *to);
    }

    /// Whether an order's card, while it shows, still wants more of a good: each row shows the good's picture and how
    /// much has come of how much. Without the card nothing says no.
    bool StillWanted(const std::string& good) const {
        const std::vector<Shown> seen = Look();
        for (const Shown& icon : seen) {
            if (icon.name != "orderIcon" || icon.sprite != good + "_type") {
                continue;
            }
            for (const Shown& count : seen) {
                int has = 0;
                int wants = 0;
                if (count.name == "orderProgressText" && std::abs(count.at.y - icon.at.y) < 10 &&
                    std::sscanf(count.text.c_str(), "%d/%d", &has, &wants) == 2) {
                    return has < wants;
                }
            }
        }
        return true;
    }

    /// A held thumb pushed the given way, in screen pixels, as on the joystick.
    void Steer(Vector2 push, double seconds) {
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        try {
            player.Drag(middle, Vector2{middle.x + push.x, middle.y + push.y}, seconds);
        } catch (const DriverError&) {
        }
    }

    /// The push that steers from the ship towards a point of the screen. The camera keeps the ship near the middle.
    void SteerTowards(Vector2 point, double seconds) {
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        const Vector2 way{point.x - middle.x, point.y - middle.y};
        const float length = std::max(1.0f, std::hypot(way.x, way.y));
        Steer({way.x / length * 300, way.y / length * 300}, seconds);
    }

    /// The arrow on the water runs from the ship to where it leads. Its distance hangs a little way along it while the
    /// end is out of sight; with the end in sight, the chevrons lead there.
    bool FollowTheArrow() {
        if (player.Sees("marker_distance_hud")) {
            SteerTowards(player.RectOf("marker_distance_hud").Center(), 2);
            return true;
        }
        if (player.Sees("template_path_marker")) {
            SteerTowards(player.RectOf("template_path_marker").Center(), 1);
            return true;
        }
        return false;
    }

    /// Towards a name on the screen; with the name out of sight there is no way to tell.
    bool SailTowards(const std::string& label) {
        for (const Shown& shown : Look()) {
            if (shown.text == label) {
                SteerTowards(shown.at, 2);
                return true;
            }
        }
        return false;
    }

    /// Back to Gull Rock, where the palms and the hemp grow: beside it its Land button shows, in sight its name does,
    /// and out of sight the chart names it, further up, and offers to sail there.
    bool GoAshore() {
        // From afar Land says to sail up alongside first: the ship is steered to the button, which stands by the
        // island.
        if (player.Sees(Target::Text("Land"))) {
            if (Strings::Contains(Words(), "alongside first")) {
                SteerTowards(player.RectOf(Target::Text("Land")).Center(), 1);
                return true;
            }
            return TryTap(Target::Text("Land"));
        }
        if (player.Sees(Target::Text("Travel"))) {
            return TryTap(Target::Text("Travel"));
        }
        if (AtSea()) {
            return SailTowards("Gull Rock") || TryTap(Target::Text("Map"));
        }
        if (TapTheIslandNamed("Gull Rock")) {
            return true;
        }
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        return TryDrag(middle, Vector2(middle.x, middle.y - Screen::Height() * 0.3f));
    }

    /// On the chart an island's name stands under its picture, which takes the tap.
    bool TapTheIslandNamed(const std::string& island) {
        for (const Shown& shown : Look()) {
            if (shown.text == island) {
                return TryTap(Vector2(shown.at.x, shown.at.y - 90));
            }
        }
        return false;
    }

    /// The bloom bud comes by mail: the letter not yet read holds it. Out on the island a tap on a bloom good sends it
    /// flying to the nearest rot, as Marlow says.
    bool HealTheRot() {
        if (player.Sees("mailbox_letter_panel")) {
            if (player.Sees("mailbox_letter_panel/collectButton")) {
                return TryTap("mailbox_letter_panel/collectButton");
            }
            return TryTap("mailbox_letter_panel/closeButton");
        }
        if (player.Sees("mailbox_panel")) {
            // An unread letter wears a badge at its right; the row itself takes the tap.
            for (const Shown& shown : Look()) {
                if (shown.name == "notificationObject") {
                    return TryTap(Vector2(shown.at.x + 400, shown.at.y - 20));
                }
            }
            return TryTap("mailbox_panel/closeButton");
        }
        // A good that the rot still covers shows beneath it and takes no tap.
        const std::vector<Shown> seen = Look();
        const auto underRot = [&](const Shown& good) {
            return std::any_of(seen.begin(), seen.end(), [&](const Shown& rot) {
                return rot.name.starts_with("dead_land_object") && std::abs(rot.at.x - good.at.x) < rot.size.x / 2 &&
                       std::abs(rot.at.y - good.at.y) < rot.size.y / 2;
            });
        };
        for (const Shown& shown : seen) {
            if (shown.name.starts_with("land_healer_") && shown.sprite.empty() && !underRot(shown)) {
                const bool tapped = TryTap(shown.at);
                player.Wait(2);
                return tapped;
            }
        }
        return TapA("mailbox_idle_hud");
    }

    /// The tip names a fog by the level on its round sign.
    bool LiftTheFogNamed(const std::string& tip) {
        std::smatch match;
        if (!std::regex_search(tip, match, std::regex(R"(round sign marked (\d+))"))) {
            return false;
        }
        const std::vector<Shown> seen = Look();
        for (const Shown& shown : seen) {
            if (shown.name == "requiredLevel" && shown.text == match[1].str()) {
                return TryTap(shown.at);
            }
        }
        return false;
    }

    /// One move, as a new player makes it: words first, then the hand, then what the first open task asks.
    bool Move() {
        if (ReadWhatIsSaid() || FollowTheSlidingHand() || FollowThePointingHand()) {
            return true;
        }
        // Marlow's words, while they stand, say what to do before the list does.
        if (player.Sees("informationDialog") && Act(player.TextOf("informationDialog"))) {
            return true;
        }
        // The chart, once open, is read for the task in mind; the list cannot be reached from it.
        if (player.Sees("zone_map_panel") && !lastTask.empty()) {
            return Act(lastTask) || TryTap("zone_map_panel/closeButton");
        }
        // At sea the task in mind is worked at for a while before the list is read again: mid-fight, it stays shut.
        if (AtSea() && !lastTask.empty() && movesSinceReading < 6 && Act(lastTask)) {
            ++movesSinceReading;
            return true;
        }
        const auto heeded = [&] {
            std::string shown;
            for (const char* what : {"interactiveDialog", "informationDialog", "finger_pointer", "finger_slider"}) {
                shown += player.Sees(what) ? "1" : "0";
            }
            return shown;
        };
        const std::string before = heeded();
        const std::string task = FirstOpenTask();
        if (task.empty()) {
            return true;
        }
        lastTask = task;
        movesSinceReading = 0;
        // Words or a hand that come up as the list is put away are heeded before the task is worked at.
        if (heeded() != before) {
            return true;
        }
        return Act(task);
    }

    /// Towards a raider in sight, or else the way a pin round the ship points.
    bool Fight() {
        const std::optional<Vector2> raider = Find("zone_enemy");
        const std::optional<Vector2> pin = Find("point_of_interest_hud");
        if (!raider && !pin) {
            return false;
        }
        SteerTowards(raider ? *raider : *pin, 2);
        return true;
    }

    /// What the words ask for, as far as the screen shows how.
    bool Act(const std::string& task) {
        // Under attack, the chart and the list stay shut until the raiders are dealt with.
        if (attacked && AtSea()) {
            attacked = false;
            if (Fight()) {
                return true;
            }
        }
        if (Strings::Contains(task, "raft")) {
            return DropOn("wood_", "moored_mast", /*bySprite=*/true);
        }
        if (Strings::Contains(task, "gun on")) {
            return DropOn("weapon_", "tile_extension") || TapAChest();
        }
        const bool ashore = Strings::Contains(task, "palm") || Strings::Contains(task, "Merge") ||
                            Strings::Contains(task, "log") || Strings::Contains(task, "sloop");
        if (ashore && (AtSea() || player.Sees("zone_map_panel") || player.Sees(Target::Text("Travel")))) {
            return GoAshore();
        }
        if (Strings::Contains(task, "palm")) {
            return SendTheWorkerTo("wood_raw_");
        }
        if (Strings::Contains(task, "Merge") || Strings::Contains(task, "log")) {
            // Hemp gives twine, as the task's tip says.
            const bool rope = Strings::Contains(task, "rope");
            return MergeAPair(rope ? "rope_" : "wood_") || (rope && SendTheWorkerTo("rope_raw_")) || TapAChest();
        }
        if (Strings::Contains(task, "sloop")) {
            // Her card says what she still wants: logs and rope, which the palms and the hemp give.
            const bool rope = StillWanted("rope");
            const bool wood = StillWanted("wood");
            return TapA("collectReadyButton") || (rope && DropOn("rope_", "moored_mast", /*bySprite=*/true)) ||
                   (wood && DropOn("wood_", "moored_mast", /*bySprite=*/true)) ||
                   (rope && SendTheWorkerTo("rope_raw_")) || (wood && SendTheWorkerTo("wood_raw_")) || TapAChest() ||
                   TryTap(Target::Text("Sail"));
        }
        if (Strings::Contains(task, "raiders")) {
            if (!AtSea()) {
                return TryTap(Target::Text("Sail"));
            }
            // The arrow leads to the raiders it was drawn to; after them, the pins round the ship point at any
            // raider near enough, and the tip says where they lurk.
            if (FollowTheArrow() || Fight()) {
                return true;
            }
            Steer({300, -300}, 3);
            return true;
        }
        if (Strings::Contains(task, "Brinehold")) {
            // Marlow shows the way on the chart, which offers the port's first crossing; it ends beside the port.
            if (player.Sees(Target::Text("Travel"))) {
                crossed = TryTap(Target::Text("Travel"));
                return crossed;
            }
            if (crossed && player.Sees(Target::Text("Land"))) {
                return TryTap(Target::Text("Land"));
            }
            if (!AtSea() && !player.Sees("zone_map_panel")) {
                return TryTap(Target::Text("Sail"));
            }
            return TryTap(Target::Text("Map"));
        }
        if (Strings::Contains(task, "crates")) {
            // A full hold says to clear the deck at an island: what lies there in crates and chests is taken out onto
            // the island, and the ship sails again.
            holdFull = holdFull || Strings::Contains(Words(), "Hold full");
            if (holdFull && (AtSea() || player.Sees("zone_map_panel"))) {
                return GoAshore();
            }
            if (holdFull && TapAChest(/*orAnyChest=*/false)) {
                return true;
            }
            if (!AtSea()) {
                holdFull = false;
                return TryTap(Target::Text("Sail"));
            }
            const std::optional<Vector2> crate = Find("zone_crate");
            return crate && (SteerTowards(*crate, 1), true);
        }
        if (Strings::Contains(task, "in the Shallows")) {
            return AtSea() ? (Steer({300, 0}, 3), true) : TryTap(Target::Text("Sail"));
        }
        if (Strings::Contains(task, "brine rot")) {
            return HealTheRot();
        }
        if (Strings::Contains(task, "fog")) {
            return LiftTheFogNamed(lastTip);
        }
        if (Strings::Contains(task, "Gull Rock")) {
            if (!AtSea()) {
                return TryTap(Target::Text("Sail"));
            }
            if (player.Sees(Target::Text("Land"))) {
                return TryTap(Target::Text("Land"));
            }
            return FollowTheArrow() || SailTowards("Gull Rock");
        }
        return false;
    }

    /// Plays on until `arrived` holds, within `minutes` of game time.
    void PlayUntil(const std::string& goal, const std::function<bool()>& arrived, double minutes) {
        const DateTime start = Time::UtcNow();
        int idle = 0;
        while (!arrived()) {
            ASSERT_LT((Time::UtcNow() - start).TotalMinutes(), minutes)
                << "No way on to " << goal << " after " << minutes << " minutes; the task was \"" << lastTask
                << "\" and the screen says " << Words();
            if (Move()) {
                idle = 0;
            } else if (++idle > 20) {
                FAIL() << "No way on to " << goal << ": the task is \"" << lastTask << "\" and the screen says "
                       << Words();
            } else {
                player.Wait(1);
            }
        }
    }

    Player player{{.watchesIntro = true}};
    std::string lastTask;
    int movesSinceReading = 0;
    bool attacked = false;
    bool holdFull = false;
    bool crossed = false;
    std::string lastTip;
};

// The journey reaches the Shallows with Wren's gun on the deck and the raft grown into the dinghy, follows the arrow on
// the water to Gull Rock, signs on its castaway, twists rope and sinks the raiders. The flotsam waits for the sloop, so
// Wren's hull is then the first open task: the journey sails back to Gull Rock by the chart, feeds the dinghy what her
// card still counts and launches the sloop; it clears a full hold at an island, fishes out crates, takes the chart's
// free crossing to Brinehold, lands there, waves the starter pack away and lifts the market's fog by the banner that
// the task's tip names, and heals the brine rot by a tap on a bloom good. All by the hand, the words and what the
// screen shows.
TEST_F(NewPlayerJourney, FromAFreshInstallTheHandTheWordsAndTheArrowLeadAcrossTheShallows) {
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the Shallows with a gun on the deck",
        [&] { return AtSea() && lastTask == "Land on Gull Rock" && !player.Sees("informationDialog"); }, 15));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "Gull Rock", [&] { return lastTask == "Chop a palm"; }, 10));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the sloop", [&] { return lastTask == "Fish out two crates"; }, 20));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the crossing to Brinehold", [&] { return lastTask == "Sail to Brinehold"; }, 15));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "Brinehold", [&] { return lastTask == "Lift the fog by the market"; }, 10));
    // The market's fog lifts by its banner, which the task's tip names, and the task counts it.
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the market's fog lifted", [&] { return lastTask == "Heal a patch of brine rot"; }, 5));
    // A bloom good lying free is tapped, as Marlow's words say, and flies to the rot.
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the rot healed", [&] { return lastTask == "Fill the wheelwright's order"; }, 5));
}

}  // namespace
}  // namespace brinehold
