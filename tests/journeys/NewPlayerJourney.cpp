#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/async/Time.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "support/Player.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {
namespace {

/// The journey is played in legs, each its own test on one device's folder: the first starts from a fresh install and
/// each other opens the game again where the last one left it, as a player back after a short break.
/// NEW_PLAYER_FOLDER names another folder, for a leg to be played again from a copy of what the last one left.
std::filesystem::path JourneyFolder() {
    const char* chosen = std::getenv("NEW_PLAYER_FOLDER");
    return chosen ? std::filesystem::path(chosen) : std::filesystem::current_path() / "new_player_journey";
}

/// Where a leg leaves the clock and the minutes played so far, for the next to go on from.
std::filesystem::path ClockFile() {
    return JourneyFolder() / "clock";
}

struct LegStart {
    PlayerOptions options;
    /// Game minutes that the legs before this one played.
    double playedBefore = 0;
};

LegStart StartThisLeg() {
    const std::string leg = testing::UnitTest::GetInstance()->current_test_info()->name();
    if (leg.starts_with("FromAFreshInstall")) {
        std::filesystem::remove_all(JourneyFolder());
        std::filesystem::create_directories(JourneyFolder());
        return {{.watchesIntro = true, .installation = {.dataFolder = JourneyFolder()}}, 0};
    }
    std::ifstream clock(ClockFile());
    std::int64_t ticks = 0;
    double played = 0;
    if (!(clock >> ticks >> played)) {
        throw std::runtime_error("No earlier leg of the journey has left its game in " + JourneyFolder().string() +
                                 "; the legs run in order.");
    }
    const InstallationOptions installation{.dataFolder = JourneyFolder(),
                                           .startTime = DateTime(ticks, DateTimeKind::Utc) + TimeSpan::FromMinutes(1)};
    return {{.watchesIntro = true, .installation = installation}, played};
}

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
        /// It takes a touch: a button, a badge.
        bool touch = false;

        bool Holds(Vector2 point, float margin = 0) const {
            return std::abs(at.x - point.x) <= size.x / 2 + margin && std::abs(at.y - point.y) <= size.y / 2 + margin;
        }
    };

    std::vector<Shown> Look() const {
        std::vector<Shown> seen;
        std::istringstream tree(player.Tree());
        for (std::string row; std::getline(tree, row);) {
            if (std::optional<Shown> shown = Read(row)) {
                seen.push_back(*std::move(shown));
            }
        }
        return seen;
    }

    /// One row of the tree: `name <sprite> "text" ... at x,y widthxheight`, the sprite and the text being optional.
    static std::optional<Shown> Read(const std::string& row) {
        const std::size_t first = row.find_first_not_of(' ');
        const std::size_t at = row.rfind(" at ");
        const std::size_t end = first == std::string::npos ? std::string::npos : row.find(' ', first);
        if (end == std::string::npos || at == std::string::npos || at < end) {
            return std::nullopt;
        }
        Shown shown;
        shown.name = row.substr(first, end - first);
        std::string_view middle = std::string_view(row).substr(end, at - end);
        shown.touch = middle.ends_with(" touch");
        if (middle.starts_with(" <") && middle.find('>') != std::string_view::npos) {
            shown.sprite = std::string(middle.substr(2, middle.find('>') - 2));
            middle.remove_prefix(middle.find('>') + 1);
        }
        if (middle.starts_with(" \"") && middle.rfind('"') > 1) {
            shown.text = std::string(middle.substr(2, middle.rfind('"') - 2));
        }
        // "x,y wxh": a size such as 0x0 is read as two numbers, never as one written in hex.
        const std::string place = row.substr(at + 4);
        const std::size_t comma = place.find(',');
        const std::size_t space = place.find(' ', comma);
        const std::size_t by = place.find('x', space);
        if (comma == std::string::npos || space == std::string::npos || by == std::string::npos) {
            return std::nullopt;
        }
        try {
            shown.at = {std::stof(place.substr(0, comma)), std::stof(place.substr(comma + 1, space - comma - 1))};
            shown.size = {std::stof(place.substr(space + 1, by - space - 1)), std::stof(place.substr(by + 1))};
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return shown;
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

    /// With NEW_PLAYER_TRACE set, each move prints the task in mind and what the screen says, and each touch what it
    /// touched; with NEW_PLAYER_SHOTS set to a folder, each move also leaves a picture of the screen and its tree
    /// there.
    static void Trace(const std::string& line) {
        if (std::getenv("NEW_PLAYER_TRACE")) {
            std::printf("%s\n", line.c_str());
        }
    }

    /// A tap that the screen refuses (covered, gone) is a move that did nothing; the next move looks again.
    bool TryTap(const Target& target) {
        Trace("  tap " + target.Describe());
        try {
            player.Tap(target);
            return true;
        } catch (const DriverError&) {
            return false;
        }
    }

    bool TryDrag(const Target& from, const Target& to) {
        Trace("  drag " + from.Describe() + " to " + to.Describe());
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
        // A won battle shows its spoils.
        // Sunk, the ship limps home for nothing, or fights on for gems.
        if (player.Sees(Target::Text("Sunk!")) && player.Sees(Target::Text("Sail to Brinehold"))) {
            return TryTap(Target::Text("Sail to Brinehold"));
        }
        if (player.Sees(Target::Text("Tap to sail on"))) {
            // What the fight was for may be done: the list is read again before the next move at sea.
            movesSinceReading = 6;
            return TryTap(Target::Text("Tap to sail on"));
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
        // A lost fight: the ship sails away, to try again.
        if (player.Sees(Target::Text("Defeat")) && player.Sees(Target::Text("Sail away"))) {
            return TryTap(Target::Text("Sail away"));
        }
        // A hire that raises the crew's rank opens the crew's screen to show it; it is read and closed.
        if (player.Sees("management_panel/closeButton")) {
            return TryTap("management_panel/closeButton");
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
        // A card that came up unasked (the hold's, after a won stage) covers the list's button: it is put away.
        if (player.Sees("stronghold_enter_panel/closeButton")) {
            TryTap("stronghold_enter_panel/closeButton");
            return "";
        }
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
        // The task that the last words told of is read before the first, where it shows.
        std::string row = "template_quest_component[0]";
        for (int index = 1; !preferred.empty() && index < 6; ++index) {
            const std::string other = "template_quest_component[" + std::to_string(index) + "]";
            if (player.Sees(other + "/questDesc") &&
                Strings::Contains(player.TextOf(other + "/questDesc"), preferred)) {
                row = other;
            }
        }
        const std::string task = player.TextOf(row + "/questDesc");
        // The info button beside the title tells where and how.
        lastTip.clear();
        if (TryTap(row + "/toolTipButton") && player.Sees("toolTipDescription")) {
            lastTip = player.TextOf("toolTipDescription");
        }
        if (player.Sees("quest_panel/closeButton")) {
            TryTap("quest_panel/closeButton");
        }
        player.Wait(0.5);
        return task;
    }

    /// A good that the brine rot still covers shows beneath the grey crust, and takes neither a tap nor a drag.
    static bool UnderRot(const std::vector<Shown>& seen, const Shown& good) {
        return std::any_of(seen.begin(), seen.end(), [&](const Shown& rot) {
            return rot.name.starts_with("dead_land_object") && std::abs(rot.at.x - good.at.x) < rot.size.x / 2 &&
                   std::abs(rot.at.y - good.at.y) < rot.size.y / 2;
        });
    }

    /// Two of a kind that lie on the island, by the pictures that the screen shows: one dragged onto the other.
    bool MergeAPair(const std::string& kind) {
        std::vector<Shown> goods;
        const std::vector<Shown> seen = Look();
        for (const Shown& shown : seen) {
            // What grows where it stands (palms, hemp) is picked, not merged.
            if (shown.name.starts_with(kind) && shown.sprite.empty() && std::isdigit(shown.name.back()) &&
                !Strings::Contains(shown.name, "_raw_") && !UnderRot(seen, shown)) {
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
        const std::vector<Shown> seen = Look();
        for (const Shown& shown : seen) {
            // Equipment shows its picture under a name that all equipment shares; pictures on cards are no goods.
            // What grows (palms, hemp) stays put.
            const bool grows = Strings::Contains(shown.name, "_raw_") || Strings::Contains(shown.sprite, "_raw_");
            const bool picture = shown.name == "renderRoot" && shown.sprite.starts_with(what);
            if (!from && !grows && !UnderRot(seen, shown) &&
                ((shown.name.starts_with(what) && shown.sprite.empty()) || picture)) {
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
    /// The thumb comes down on open water near the middle: a press that began on a button beside the ship (another
    /// captain's Attack, a hold's) would be that button's.
    void Steer(Vector2 push, double seconds) {
        const Vector2 from = OpenWater();
        Trace(fmt::format("  steer from {:.0f},{:.0f} by {:.0f},{:.0f}", from.x, from.y, push.x, push.y));
        try {
            player.Drag(from, Vector2{from.x + push.x, from.y + push.y}, seconds);
        } catch (const DriverError&) {
        }
    }

    /// The middle of the screen, or else the nearest point round it that nothing which takes a touch covers.
    Vector2 OpenWater() const {
        const std::vector<Shown> seen = Look();
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        const auto open = [&](Vector2 point) {
            return std::none_of(seen.begin(), seen.end(),
                                [&](const Shown& shown) { return shown.touch && shown.Holds(point, 30); });
        };
        for (int ring = 1; ring < 4 && !open(middle); ++ring) {
            for (int step = 0; step < 8; ++step) {
                const float angle = static_cast<float>(step) * 0.785f;
                const Vector2 point{middle.x + std::cos(angle) * 160.0f * static_cast<float>(ring),
                                    middle.y + std::sin(angle) * 120.0f * static_cast<float>(ring)};
                if (open(point)) {
                    return point;
                }
            }
        }
        return middle;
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

    /// With the mailbox open, the letter not yet read is opened and what it holds taken out; then the box is closed.
    bool ReadTheMail() {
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
        return false;
    }

    /// The yard's pay comes by mail: a harpoon gun to keep and an old cannon, which Marlow asks to break up. Laid on
    /// the scrapyard's mat, the cannon is broken up by Salvage on the scrapyard's card.
    bool SalvageAGun() {
        if (ReadTheMail()) {
            return true;
        }
        if (player.Sees("salvageButton")) {
            return TryTap("salvageButton");
        }
        const std::vector<Shown> seen = Look();
        const auto mat =
            std::find_if(seen.begin(), seen.end(), [](const Shown& shown) { return shown.name == "tile_salvage"; });
        const auto deck = [&](const Shown& gun) {
            return std::any_of(seen.begin(), seen.end(), [&](const Shown& cell) {
                return cell.name.starts_with("tile_ship") || cell.name == "tile_extension"
                           ? std::abs(cell.at.x - gun.at.x) < cell.size.x / 2 &&
                                 std::abs(cell.at.y - gun.at.y) < cell.size.y / 2
                           : false;
            });
        };
        for (const Shown& shown : seen) {
            if (shown.name != "renderRoot" || !shown.sprite.starts_with("weapon_1_") || deck(shown)) {
                continue;
            }
            if (mat != seen.end() && Vector2::Distance(shown.at, mat->at) < 40) {
                return TapA("salvage_building");
            }
            if (mat != seen.end()) {
                return TryDrag(shown.at, mat->at);
            }
        }
        return TapA("mailbox_idle_hud");
    }

    /// The bloom bud comes by mail: the letter not yet read holds it. Out on the island a tap on a bloom good sends it
    /// flying to the nearest rot, as Marlow says.
    bool HealTheRot() {
        if (ReadTheMail()) {
            return true;
        }
        const std::vector<Shown> seen = Look();
        for (const Shown& shown : seen) {
            if (shown.name.starts_with("land_healer_") && shown.sprite.empty() && !UnderRot(seen, shown)) {
                const bool tapped = TryTap(shown.at);
                player.Wait(2);
                return tapped;
            }
        }
        return TapA("mailbox_idle_hud");
    }

    /// The wheelwright's card counts the wood and rope it still wants; logs and twine are dropped on it, and what it
    /// makes is collected from its card.
    bool FeedTheWheelwright() {
        if (player.Sees(Target::Text("Collect"))) {
            return TryTap(Target::Text("Collect"));
        }
        if (TapA("collectReadyButton")) {
            return true;
        }
        if (!player.Sees("converter_hud")) {
            return TapA("T1_converter_0");
        }
        const bool rope = StillWanted("rope");
        const bool wood = StillWanted("wood");
        // The card's own picture of the wheelwright takes no goods: they go on the building.
        return (rope && DropOn("rope_", "T1_converter_0_lvl_0")) || (wood && DropOn("wood_", "T1_converter_0_lvl_0")) ||
               (rope && MergeAPair("rope_")) || (wood && MergeAPair("wood_")) ||
               (rope && SendTheWorkerTo("rope_raw_")) || (wood && SendTheWorkerTo("wood_raw_")) ||
               TapAChest(/*orAnyChest=*/false);
    }

    /// The tip says to steer east of Brinehold to the little palm isle; beside it its Land button shows.
    bool SailToTheTavern() {
        if (!AtSea()) {
            return TryTap(Target::Text("Sail"));
        }
        // The port's own Land shows as the ship leaves it.
        if (player.Sees(Target::Text("Land")) && NameBesideLand() != "Brinehold") {
            if (Strings::Contains(Words(), "alongside first")) {
                SteerTowards(player.RectOf(Target::Text("Land")).Center(), 1);
                return true;
            }
            return TryTap(Target::Text("Land"));
        }
        Steer({300, 0}, 2);
        return true;
    }

    /// The name on the plate over the Land button in sight, or nothing where the plate shows none.
    std::string NameBesideLand() const {
        const std::vector<Shown> seen = Look();
        const auto land =
            std::find_if(seen.begin(), seen.end(), [](const Shown& shown) { return shown.text == "Land"; });
        std::string name;
        float nearest = 150;
        for (const Shown& shown : seen) {
            if (land != seen.end() && shown.name.starts_with("name") && !shown.text.empty() &&
                Vector2::Distance(shown.at, land->at) < nearest) {
                nearest = Vector2::Distance(shown.at, land->at);
                name = shown.text;
            }
        }
        return name;
    }

    /// A pirate who waits for hire wears a plate with a name and a fee; the cheapest that the purse pays for is
    /// tapped, and the card that opens over them takes the fee.
    bool HireAPirate() {
        if (player.Sees("crew_hud/hireButton")) {
            return TryTap("crew_hud/hireButton");
        }
        const std::vector<Shown> seen = Look();
        int gold = 0;
        for (const Shown& shown : seen) {
            if (shown.name == "amount" && Vector2::Distance(shown.at, player.RectOf("sc_container").Center()) < 150) {
                gold = std::atoi(shown.text.c_str());
            }
        }
        const Shown* cheapest = nullptr;
        for (const Shown& shown : seen) {
            if (shown.name == "HireCostText" && std::atoi(shown.text.c_str()) <= gold &&
                (!cheapest || std::atoi(shown.text.c_str()) < std::atoi(cheapest->text.c_str()))) {
                cheapest = &shown;
            }
        }
        if (!cheapest) {
            return false;
        }
        // The plate itself is tapped, on its fee: the figure beneath it may stand behind another pirate who has
        // wandered in front, and a tap there would open the other's card.
        return TryTap(cheapest->at);
    }

    /// The tip says the skull mark lies at the top of the middle waters, which the chart opens; there the mark's card
    /// offers the attack, and the fight is steered at the raiders.
    bool SailToTheRaid() {
        if (!AtSea() && !player.Sees("zone_map_panel")) {
            return TryTap(Target::Text("Sail"));
        }
        // The raid's card offers the attack; another's card, opened on the way, is put away.
        if (player.Sees("skirmish_enter_panel/closeButton") && player.Sees(Target::Text("Attack!"))) {
            return TryTap(Target::Text("Attack!"));
        }
        if (player.Sees("stronghold_enter_panel/closeButton")) {
            return TryTap("stronghold_enter_panel/closeButton");
        }
        if (player.Sees("zone_map_panel")) {
            if (player.Sees(Target::Text("Travel"))) {
                return TryTap(Target::Text("Travel"));
            }
            if (player.Sees(Target::Text("Sail in"))) {
                return TryTap(Target::Text("Sail in"));
            }
            // The skull mark on the chart is the raid's.
            if (player.Sees("zone_map_skirmish_icon")) {
                return TryTap("zone_map_skirmish_icon");
            }
            // The chart is larger than the screen: it is dragged to look further up and down it.
            const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
            const float way = (chartLooks++ / 3) % 2 == 0 ? -1.0f : 1.0f;
            return TryDrag(middle, Vector2(middle.x, middle.y + way * Screen::Height() * 0.35f));
        }
        return Fight() || TryTap(Target::Text("Map"));
    }

    /// The hold is the fort on the chart; its card there offers the attack, and the fight is steered at its raiders.
    bool StormTheHold() {
        if (!AtSea() && !player.Sees("zone_map_panel") && !player.Sees("battleHudSceneObject")) {
            // In port the ship's bar counts her hit points up: she waits until it is full before she sails to fight.
            if (player.Sees("ship_details/amount") && Strings::Contains(Words(), "/sec\"")) {
                const std::string health = player.TextOf("ship_details/amount");
                const std::size_t slash = health.find('/');
                if (slash != std::string::npos &&
                    std::atoi(health.c_str()) < std::atoi(health.substr(slash + 1).c_str())) {
                    player.Wait(5);
                    return true;
                }
            }
            return TryTap(Target::Text("Sail"));
        }
        // The hold's card says "Attack!"; at sea the button under the hold's name says "Attack", as the one beside
        // another captain's ship does.
        if (player.Sees("stronghold_enter_panel/closeButton") && player.Sees(Target::Text("Attack!"))) {
            return TryTap(Target::Text("Attack!"));
        }
        if (const std::optional<Vector2> attack = AttackUnder("Harpoon Hold")) {
            return TryTap(*attack);
        }
        if (player.Sees("zone_map_panel")) {
            // Until the hold has been sighted the chart shows its flag under a "?" and names it not: the way from
            // the ship's mark to the flag is noted, and sailed at sea.
            if (player.Sees("strongholdRef/undiscoveredContainer") && player.Sees("zone_map_panel/playerShip")) {
                const Vector2 ship = player.RectOf("zone_map_panel/playerShip").Center();
                const Vector2 hold = player.RectOf("strongholdRef/islandButton").Center();
                const float length = std::max(1.0f, Vector2::Distance(ship, hold));
                holdBearing = Vector2{(hold.x - ship.x) / length * 300, (hold.y - ship.y) / length * 300};
                return TryTap("zone_map_panel/closeButton");
            }
            if (player.Sees("strongholdRef/islandButton")) {
                return TryTap("strongholdRef/islandButton");
            }
            const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
            const float way = (chartLooks++ / 3) % 2 == 0 ? -1.0f : 1.0f;
            return TryDrag(middle, Vector2(middle.x, middle.y + way * Screen::Height() * 0.35f));
        }
        if (AtSea() && SailTowards("Harpoon Hold")) {
            return true;
        }
        if (AtSea() && holdBearing) {
            Steer(*holdBearing, 2);
            return true;
        }
        return TryTap(Target::Text("Map"));
    }

    /// An "Attack" button whose nearest name, on the plate over it, is this one.
    std::optional<Vector2> AttackUnder(const std::string& name) const {
        const std::vector<Shown> seen = Look();
        for (const Shown& attack : seen) {
            if (attack.text != "Attack") {
                continue;
            }
            const Shown* nearest = nullptr;
            for (const Shown& label : seen) {
                const float above = label.at.y - attack.at.y;
                if (!label.text.empty() && label.text != "Attack" &&
                    std::isalpha(static_cast<unsigned char>(label.text.front())) && above > 0 && above < 150 &&
                    (!nearest || Vector2::Distance(label.at, attack.at) < Vector2::Distance(nearest->at, attack.at))) {
                    nearest = &label;
                }
            }
            if (nearest && nearest->text == name) {
                return attack.at;
            }
        }
        return std::nullopt;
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
        // Under attack, the chart and the list stay shut: the raiders in sight are fought, or else the one that a
        // pin round the ship points at.
        if (attacked && AtSea()) {
            attacked = Find("zone_enemy").has_value();
            if (Fight()) {
                return true;
            }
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
        // A battle of its own, with its count of foes afloat at the top, is fought out before anything else.
        if (player.Sees("battleHudSceneObject") && Fight()) {
            return true;
        }
        // The mailbox hides the list, and opening the list would put away a card that the task opened: the task in
        // mind is worked at on them.
        const bool opened =
            player.Sees("mailbox_panel") || player.Sees("mailbox_letter_panel") || player.Sees("crew_hud/hireButton");
        if (!lastTask.empty() && opened && Act(lastTask)) {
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
        // In a battle of its own a pin at the screen's edge points at each foe out of sight.
        std::optional<Vector2> pin = Find("point_of_interest_hud");
        pin = pin ? pin : Find("enemyShipSceneObject");
        if (!raider && !pin) {
            return false;
        }
        SteerTowards(raider ? *raider : *pin, 2);
        return true;
    }

    /// What the words ask for, as far as the screen shows how.
    bool Act(const std::string& task) {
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
        if (Strings::Contains(task, "wheelwright")) {
            return FeedTheWheelwright();
        }
        if (Strings::Contains(task, "brine rot")) {
            return HealTheRot();
        }
        if (Strings::Contains(task, "fog")) {
            // Away from the port the tip says how to get home.
            return LiftTheFogNamed(lastTip) || (Strings::Contains(lastTip, "tap Camp") && TryTap(Target::Text("Camp")));
        }
        if (Strings::Contains(task, "Harpoon Hold")) {
            return StormTheHold();
        }
        if (Strings::Contains(task, "Harpoon Raid")) {
            return SailToTheRaid();
        }
        if (Strings::Contains(task, "Break up a gun")) {
            return SalvageAGun();
        }
        if (Strings::Contains(task, "Hire a pirate")) {
            return HireAPirate();
        }
        if (Strings::Contains(task, "tavern")) {
            return SailToTheTavern();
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
            Trace(fmt::format("[{:.2f}] {} | {}", (Time::UtcNow() - start).TotalMinutes(), lastTask, Words()));
            if (const char* shots = std::getenv("NEW_PLAYER_SHOTS")) {
                const std::string picture = fmt::format("{}/{:04}", shots, shotsTaken++);
                player.Shot(picture + ".png");
                std::ofstream(picture + ".txt") << player.Tree();
            }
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

    /// Notes the clock and the minutes played, for the next leg; the whole journey fits in the first hour of play.
    void HandOver() {
        const double played = legStart.playedBefore + (Time::UtcNow() - startedAt).TotalMinutes();
        std::ofstream(ClockFile()) << Time::UtcNow().Ticks() << " " << played << "\n";
        std::printf("The journey has played %.1f game minutes, %.1f of them in this leg.\n", played,
                    played - legStart.playedBefore);
        EXPECT_LT(played, 60) << "The first hour is over";
    }

    const LegStart legStart = StartThisLeg();
    Player player{legStart.options};
    const DateTime startedAt = Time::UtcNow();
    std::string lastTask;
    int movesSinceReading = 0;
    bool attacked = false;
    bool holdFull = false;
    bool crossed = false;
    std::string lastTip;
    /// Words of the task that the player sets out for first, while the list shows it.
    std::string preferred;
    int chartLooks = 0;
    int shotsTaken = 0;
    /// The way from the ship to the hold, as the chart showed it.
    std::optional<Vector2> holdBearing;
};

// The journey reaches the Shallows with Wren's gun on the deck and the raft grown into the dinghy, follows the arrow on
// the water to Gull Rock, signs on its castaway, twists rope and sinks the raiders. The flotsam waits for the sloop, so
// Wren's hull is then the first open task: the journey sails back to Gull Rock by the chart, feeds the dinghy what her
// card still counts and launches the sloop; it clears a full hold at an island, fishes out crates, takes the chart's
// free crossing to Brinehold, lands there, waves the starter pack away and lifts the market's fog by the round sign
// that the task's tip names, and heals the brine rot by a tap on a bloom good. All by the hand, the words and what
// the screen shows.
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
    // The market's fog lifts by its round sign, which the task's tip names, and the task counts it.
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the market's fog lifted", [&] { return lastTask == "Heal a patch of brine rot"; }, 5));
    // A bloom good lying free is tapped, as Marlow's words say, and flies to the rot.
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the rot healed", [&] { return lastTask == "Fill the wheelwright's order"; }, 5));
    HandOver();
}

// Back in port the player feeds the wheelwright logs and twine by its card's counts, sails east to the Salty Dog as
// the tip says, hires the cheapest pirate that the purse pays for, and goes home by Camp, as the yard's tip says, to
// lift the yard's fog.
TEST_F(NewPlayerJourney, OnFromTheWheelwrightToTheSaltyDogAndAHire) {
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the wheelwright's order filled",
        [&] { return !lastTask.empty() && lastTask != "Fill the wheelwright's order"; }, 10));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the Salty Dog", [&] { return Strings::Contains(lastTask, "Hire a pirate"); }, 10));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "a hire", [&] { return !Strings::Contains(lastTask, "Hire a pirate"); }, 10));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the yard",
        [&] {
            return !lastTask.empty() && lastTask != "Lift the fog over the yard" &&
                   !Strings::Contains(lastTask, "Hire a pirate");
        },
        10));
    HandOver();
}

// The old cannon from the mail is broken up at the scrapyard, the player wins the Harpoon Raid under the chart's skull
// mark that Odessa names, and sails on the way that the chart shows to the hold's flag, which it does not name yet,
// until the hold is sighted and its card opens.
TEST_F(NewPlayerJourney, OnFromTheYardTheOldCannonTheHarpoonRaidAndHarpoonHoldSighted) {
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the old cannon broken up", [&] { return !lastTask.empty() && lastTask != "Break up a gun"; }, 10));
    // Odessa's words send the player to her raid, and then on to the hold, before the shrine.
    preferred = "Harpoon ";
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "the Harpoon Raid won", [&] { return lastTask == "Storm Harpoon Hold"; }, 15));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "Harpoon Hold sighted", [&] { return player.Sees("stronghold_enter_panel/closeButton"); }, 10));
    HandOver();
}

// Named on the chart once sighted, the hold is attacked from its card there, and its first stage, the Outer Wall, is
// won with the sloop's one gun: the task that asks for it is done and the list goes on, all within the first hour of
// play.
TEST_F(NewPlayerJourney, OnFromHarpoonHoldSightedItsFirstStageIsWon) {
    preferred = "Harpoon ";
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        "a stage of Harpoon Hold won", [&] { return !lastTask.empty() && lastTask != "Storm Harpoon Hold"; }, 10));
    HandOver();
}

}  // namespace
}  // namespace brinehold
