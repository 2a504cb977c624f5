/*
 * Checks the game's data, maps, views and texts for mistakes that would otherwise surface only in
 * play. References are gathered from tables, command outputs and maps, those that resolve are
 * dropped, and the rest are held against a list of awaited names. Further tests look for duplicate
 * ids, endless loops, missing values, malformed XML and awkward wording. Some checks are also run
 * on small made-up rows, to prove that they do report a fault.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <fnmatch.h>

#include "content/ReferenceRules.h"
#include "content/ShippedContent.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Strings.h"
#include "platform/core/XmlCheck.h"
#include "platform/device/Assets.h"
#include "platform/scene/Templates.h"
#include "platform/scene/templates/TemplateLibrary.h"
#include "platform/widgets/Localization.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using References = std::vector<ContentReference>;

/// A kind and a pattern of names that may still lead nowhere.
struct AwaitedEntry {
    // The kind must be equal, while the name is matched as a shell pattern: "object gull_*" covers
    // the object gull_red but not a tile of that name. Without flags, a star also matches slashes.
    bool Covers(const ContentReference& reference) const {
        return reference.kind == kind && fnmatch(pattern.c_str(), reference.name.c_str(), 0) == 0;
    }

    std::string kind;
    std::string pattern;
};

// Reads one entry a line, the kind up to the first blank and the pattern after it. Comments and
// lines without a blank are skipped. If the file can't be opened the list is empty, and every
// broken reference is then reported.
std::vector<AwaitedEntry> ReadAwaited() {
    std::ifstream file(std::filesystem::path(BuildInfo::SourceFolder()) / "tests/content/awaited.txt");
    std::vector<AwaitedEntry> entries;
    for (std::string line; std::getline(file, line);) {
        const size_t space = line.find(' ');
        if (space != std::string::npos && !line.starts_with('#')) {
            entries.push_back({line.substr(0, space), Strings::Trim(line.substr(space))});
        }
    }
    return entries;
}

// A layer not listed here holds zone objects. For Clouds the text names two kinds, and since
// Covers compares the kind as a whole, an awaited entry for that layer must spell out
// "cloud|zoneObject".
std::string KindInLayer(const std::string& layer) {
    static const std::map<std::string, std::string> kinds = {{"Tiles", "tile"},
                                                             {"Objects", "object"},
                                                             {"DeadLand", "object"},
                                                             {"Clouds", "cloud|zoneObject"},
                                                             {"Crew", "crew"}};
    return kinds.contains(layer) ? kinds.at(layer) : "zoneObject";
}

/// Where a manifest's asset is written: a template's file and line, or else its address.
std::string PlaceOfAsset(const std::string& path) {
    // No template is found for other assets such as sounds, and they are named by their address
    // alone.
    const TemplateElement* element = TemplateLibrary::Current().FindTemplate(path);
    return element ? element->place : path;
}

/// Two assets of one id leave tables that name it to the order of the files.
std::vector<std::string> AssetsSharingAnId(const std::vector<const ShippedContent::Row*>& manifest) {
    std::map<std::string, std::string> paths;
    std::vector<std::string> failures;
    for (const auto* row : manifest) {
        const std::string& id = row->value.At("id").AsString();
        const std::string& path = row->value.At("path").AsString();
        // emplace leaves an existing entry as it is, so later assets are all compared with the
        // first: three of one id give two failures, both naming the first.
        if (const auto [first, isNew] = paths.emplace(id, path); !isNew) {
            failures.push_back(fmt::format("{} and {} are both the asset \"{}\"; rename one",
                                           PlaceOfAsset(first->second), PlaceOfAsset(path), id));
        }
    }
    return failures;
}

/// A skirmish without one of its difficulty multipliers reads it as 0, which sends every enemy out sunk or harmless.
std::vector<std::string> SkirmishesWithoutDifficulty(const std::vector<const ShippedContent::Row*>& skirmishes) {
    std::vector<std::string> failures;
    for (const auto* row : skirmishes) {
        for (const char* member :
             {"weaponsDifficultyMultiplier", "armorsDifficultyMultiplier", "hpDifficultyMultiplier"}) {
            const JsonValue& value = row->value.Get(member);
            // A missing member is not a number and so fails like a 0 does. Each multiplier is
            // checked by itself, so one skirmish can give three failures.
            if (!value.IsNumber() || value.AsDouble() <= 0) {
                failures.push_back(fmt::format("{}: the skirmish \"{}\" needs {} above 0", row->origin,
                                               row->value.Get("id").ToString(), member));
            }
        }
    }
    return failures;
}

// Collects references into a list that its methods pass along and append to. The Add methods don't
// judge what they find; BrokenReferences sorts that out at the end.
class ContentTest : public ApplicationTest {
protected:
    void AddTableReferences(References& found) const {
        for (const auto& [tables, rules] : ReferenceRules()) {
            for (const ReferenceRule& rule : rules) {
                // A rule can name several members, parted by blanks, which share its kind and
                // format.
                for (const std::string& member : Strings::Split(rule.members, " ")) {
                    AddMemberReferences(tables, member, rule, found);
                }
            }
        }
    }

    void AddMemberReferences(const std::string& tables, const std::string& member, const ReferenceRule& rule,
                             References& found) const {
        for (const auto* row : content.Rows(tables)) {
            for (const std::string& text : ShippedContent::TextsAt(row->value, member)) {
                // The format turns the text of a table into the name to look for: with "{}_icon",
                // salt becomes salt_icon. It is known only at run time, hence fmt::runtime.
                found.push_back({rule.kind, fmt::format(fmt::runtime(rule.format), text), row->origin + ", " + member});
            }
        }
    }

    void AddCommandOutputs(References& found) const {
        for (const auto* row : content.Rows("command_data")) {
            const auto kind = CommandOutputKinds().find(row->value.At("type").AsString());
            // Commands of other types use their output for something that is not a reference, so
            // they are passed over.
            if (kind == CommandOutputKinds().end()) {
                continue;
            }
            // One output can list several names: "gull,tern" gives two references with the same
            // place.
            for (const std::string& name : Strings::Split(row->value.Get("output").ToString(), ",")) {
                found.push_back({kind->second, name, row->origin + ", output"});
            }
        }
    }

    /// The object ids of a map's tilesets by their global tile numbers.
    std::map<int, std::string> TilesOf(const JsonValue& map) const {
        std::map<int, std::string> objectIds;
        for (const JsonValue& entry : map.At("tilesets").Items()) {
            // The source is given relative to the folder of the maps. Any ".." is folded away, as
            // in maps/../tiles/a.json, which becomes tiles/a.json, so that the address has a plain
            // form to read by.
            const auto path = std::filesystem::path(content.DataPath("TILED_map_dir")) / entry.At("source").AsString();
            const std::string address = path.lexically_normal().string();
            const JsonValue tileset = JsonValue::Parse(Assets::Read(address), address);
            for (const JsonMember& tile : tileset.At("tileproperties").Members()) {
                // A tileset numbers its tiles from 0 and the map shifts them by firstgid: with
                // firstgid 1, tile "1" is number 2 in the map.
                objectIds[entry.At("firstgid").AsInt() + std::stoi(tile.name)] = tile.value.At("objectId").AsString();
            }
        }
        return objectIds;
    }

    void AddMapReferences(const std::string& address, References& found) const {
        const JsonValue map = JsonValue::Parse(Assets::Read(address), address);
        const std::map<int, std::string> tiles = TilesOf(map);
        const int width = map.At("width").AsInt();
        for (const JsonValue& layer : map.At("layers").Items()) {
            const std::string& name = layer.At("name").AsString();
            const std::vector<JsonValue>& cells = layer.At("data").Items();
            for (size_t index = 0; index < cells.size(); ++index) {
                const int number = cells.at(index).AsInt();
                // A number that no tileset explains is kept under a name such as #7, so that it is
                // reported and not silently dropped.
                const std::string objectId = tiles.contains(number) ? tiles.at(number) : fmt::format("#{}", number);
                // "spawn_point" stands for an entry of the battle's own list of enemies.
                if (number != 0 && objectId != "spawn_point") {
                    // Cells are stored row by row. In a map 2 wide, index 3 lies at column 3 % 2 =
                    // 1 and row 3 / 2 = 1, both counted from 0.
                    found.push_back({KindInLayer(name), objectId,
                                     fmt::format("{}, {} ({}, {})", address, name, index % width, index / width)});
                }
            }
        }
    }

    // Tables and commands come first because they name the maps to read. References that resolve
    // are removed only at the end, since the resolved ones of kind map are needed in between.
    References BrokenReferences() const {
        References found;
        AddTableReferences(found);
        AddCommandOutputs(found);
        // A set, so that a map named in several places is read once. It is filled before any map
        // is read, because reading appends to the list this loop walks through.
        std::set<std::string> maps;
        for (const ContentReference& reference : found) {
            // A map that doesn't resolve can't be opened; it stays in the list and is reported
            // like any other broken reference.
            if (reference.kind == "map" && content.Resolves(reference)) {
                maps.insert(content.DataPath(reference.name) + ".json");
            }
        }
        for (const std::string& address : maps) {
            AddMapReferences(address, found);
        }
        std::erase_if(found, [this](const ContentReference& reference) { return content.Resolves(reference); });
        return found;
    }

    // GoogleTest makes a new fixture for each test, so what one test does to this object can't
    // reach the next.
    ShippedContent content;
};

TEST_F(ContentTest, EveryReferenceLeadsSomewhereUnlessItIsAwaited) {
    const References broken = BrokenReferences();
    const std::vector<AwaitedEntry> awaited = ReadAwaited();

    std::set<std::string> named;
    for (const ContentReference& reference : broken) {
        const bool isAwaited = std::ranges::any_of(awaited, [&](const auto& entry) { return entry.Covers(reference); });
        // A missing name is reported once, at the first place that uses it, however many rows
        // refer to it. Awaited names never get into the set.
        if (!isAwaited && named.insert(reference.kind + reference.name).second) {
            ADD_FAILURE() << fmt::format("{}: there is no {} \"{}\"", reference.place, reference.kind, reference.name);
        }
    }
    for (const AwaitedEntry& entry : awaited) {
        // An entry that covers nothing broken has served its purpose, either because the name now
        // exists or because nothing refers to it any more. Left in the list, it could hide a later
        // mistake.
        if (std::ranges::none_of(broken, [&](const auto& reference) { return entry.Covers(reference); })) {
            ADD_FAILURE() << fmt::format("Remove \"{} {}\" from tests/content/awaited.txt", entry.kind, entry.pattern);
        }
    }
}

TEST_F(ContentTest, NoRowIsHiddenByAnotherWithItsId) {
    for (const NameSource& source : NameSources()) {
        // Only sources marked as keys need unique names; the others may repeat them.
        if (!source.isKey) {
            continue;
        }
        // Starts empty for each source, so the same id may be used by two different kinds.
        std::map<std::string, std::string> origins;
        for (const auto* row : content.Rows(source.tables)) {
            const std::string id = row->value.Get(source.member).ToString();
            const auto [first, isNew] = origins.emplace(id, row->origin);
            EXPECT_TRUE(isNew) << fmt::format("{}: the {} \"{}\" is also in {}", row->origin, source.kind, id,
                                              first->second);
        }
    }
}

TEST_F(ContentTest, NoTwoAssetsShareAnId) {
    EXPECT_THAT(AssetsSharingAnId(content.Rows("asset_manifest_data")), testing::IsEmpty());

    // Real templates are added for two of the three rows, so that the failures show a file and
    // line for them and the bare address for the sound.
    Templates::Add("huds/twin", R"(<image size="46"/>)");
    Templates::Add("management_ui/twin", R"(<image size="96"/>)");
    const auto row = [](std::string_view path) {
        // Doubled braces are how fmt writes a single one, so the text is a JSON object with only
        // the path filled in.
        const std::string text = fmt::format(R"({{"id": "twin", "path": "{}"}})", path);
        return ShippedContent::Row{JsonValue::Parse(text, "row"), "found_assets.py"};
    };
    const std::vector<ShippedContent::Row> rows = {row("huds/twin"), row("sounds/bell"), row("management_ui/twin")};
    // The function takes pointers, so the rows live in a vector that is complete before their
    // addresses are taken.
    EXPECT_THAT(AssetsSharingAnId({&rows.at(0), &rows.at(1), &rows.at(2)}),
                testing::ElementsAre("views/huds/twin.xml:1 and sounds/bell are both the asset \"twin\"; rename one",
                                     "views/huds/twin.xml:1 and views/management_ui/twin.xml:1 are both the asset "
                                     "\"twin\"; rename one"));
}

TEST_F(ContentTest, NoLootTableContainsItself) {
    std::map<std::string, std::vector<std::string>> partsByTable;
    for (const auto* row : content.Rows("loot_data")) {
        auto parts = ShippedContent::TextsAt(row->value, "chanceLootId/Key");
        // Guaranteed parts count as much as those left to chance, since either can lead back to
        // the table.
        std::ranges::copy(ShippedContent::TextsAt(row->value, "guaranteedLootId"), std::back_inserter(parts));
        partsByTable.emplace(row->value.At("lootId").AsString(), parts);
    }
    // Tables whose parts are all gone can be rolled to the end. What is never removed leads into a circle.
    const auto isFinite = [&](const auto& table) {
        // Parts that are not tables themselves, such as plain items, never stand in the way.
        return std::ranges::none_of(table.second, [&](const std::string& part) { return partsByTable.contains(part); });
    };
    // Removing one table can free another, so this repeats until a round removes nothing. If A
    // contains B and B only items, B goes and then A can go, but a table that contains itself
    // stays for good.
    while (std::erase_if(partsByTable, isFinite) > 0) {
    }
    EXPECT_THAT(partsByTable, testing::IsEmpty());
}

TEST_F(ContentTest, NoCommandOfADestroyedObjectDestroysItAgain) {
    std::set<std::string> destroyers;
    for (const auto* row : content.Rows("command_data")) {
        // Compared with true itself, so a row without the member is not counted.
        if (row->value.Get("destroyTrigger") == JsonValue(true)) {
            destroyers.insert(row->value.At("id").AsString());
        }
    }
    for (const auto* row : content.Rows(GridTables)) {
        for (const std::string& command : ShippedContent::TextsAt(row->value, "onDestroyCommand")) {
            // Destroying the object runs the command, and the command destroys the object, which
            // would run it again.
            EXPECT_FALSE(destroyers.contains(command)) << row->origin << ": " << command << " would run for ever";
        }
    }
}

TEST_F(ContentTest, EveryShipThatSteersItselfHasATemperament) {
    // A rival's ship waiting at sea steers by the temperament of its zone object's stats, whatever it moves like.
    std::set<std::string> rivals;
    for (const auto* row : content.Rows("zone_objects_data")) {
        const std::string type = row->value.Get("typeId").ToString();
        if (type == "pvp_entry" || type == "pvp_opponent") {
            // Collected by stats id and not by object id, because the second loop walks through
            // the stats.
            rivals.insert(row->value.Get("statsId").ToString());
        }
    }
    for (const auto* row : content.Rows("zone_objects_stats_data")) {
        const std::string movement = row->value.Get("movementType").ToString();
        // No movement type and "Player" both mean that the ship doesn't steer itself, unless a
        // rival uses these stats.
        const bool steers =
            (!movement.empty() && movement != "Player") || rivals.contains(row->value.At("statsId").AsString());
        EXPECT_TRUE(!steers || !row->value.Get("aiTypeId").ToString().empty())
            << row->origin << ": " << row->value.At("statsId").AsString() << " steers itself but names no aiTypeId";
    }
}

TEST_F(ContentTest, EverySkirmishSetsItsThreeDifficultyMultipliers) {
    EXPECT_THAT(SkirmishesWithoutDifficulty(content.Rows("skirmishes_data")), testing::IsEmpty());

    // reef shows that a multiplier below 1 is fine as long as it is above 0. shoal lacks two and
    // has 0 for the third, and all three are reported in the order in which they are checked.
    const std::vector<ShippedContent::Row> rows = {
        {JsonValue::Parse(R"({"id": "reef", "weaponsDifficultyMultiplier": 1, "armorsDifficultyMultiplier": 0.5,
                              "hpDifficultyMultiplier": 2})"),
         "reef.py:3"},
        {JsonValue::Parse(R"({"id": "shoal", "armorsDifficultyMultiplier": 0})"), "shoal.py:8"},
    };
    EXPECT_THAT(SkirmishesWithoutDifficulty({&rows.at(0), &rows.at(1)}),
                testing::ElementsAre("shoal.py:8: the skirmish \"shoal\" needs weaponsDifficultyMultiplier above 0",
                                     "shoal.py:8: the skirmish \"shoal\" needs armorsDifficultyMultiplier above 0",
                                     "shoal.py:8: the skirmish \"shoal\" needs hpDifficultyMultiplier above 0"));
}

// The game's readers are lenient, but the tools that draw and edit these files are not.
TEST_F(ContentTest, EveryViewAndPictureIsStrictlyWellFormedXml) {
    const std::filesystem::path source = BuildInfo::SourceFolder();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "content")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".xml" && extension != ".svg")) {
            continue;
        }
        ++files;
        // Read as binary, so the checker sees the bytes as they are stored, line ends included.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const std::string& problem : XmlCheck::Problems(text)) {
            ADD_FAILURE() << entry.path().lexically_relative(source).string() << ", " << problem;
        }
    }
    // If the folder were empty the loop above would find no fault, so the number of files is
    // checked as well.
    EXPECT_GT(files, 100);
}

// "Feed a piece gunpowder" read as feeding a piece of gunpowder: with two bare nouns after the verb, the first ran into
// the second. What is given and who takes it are said with "to".
TEST_F(ContentTest, NoTextGivesOneThingAnotherWithTwoNounsInARow) {
    // Matches a verb, an article and two words, the fourth group being the second word. "Give the
    // crew rum" is reported for "rum", while "Give the rum to" passes because "to" is among the
    // words below.
    const std::regex twoNouns(R"(\b(feed|give|hand)s? (a|an|the|your) ([a-z]+) ([a-z]+))", std::regex::icase);
    // Words that part the two, or that say what is given without running into the noun before them.
    const std::set<std::string> glue = {"to",   "and",  "or",    "with", "for",  "on", "at", "in",
                                        "into", "from", "until", "more", "some", "a",  "an", "the"};
    int terms = 0;
    for (const std::string& term : Localization::Terms()) {
        ++terms;
        const std::string text = Localization::Translate(term);
        // The iterator refers to the text without copying it, so the translation is kept in a
        // variable for the length of the loop.
        for (auto match = std::sregex_iterator(text.begin(), text.end(), twoNouns); match != std::sregex_iterator();
             ++match) {
            // The pattern ignores case but the set doesn't, so the word is put in lower case
            // first.
            if (!glue.contains(Strings::ToLower((*match)[4].str()))) {
                ADD_FAILURE() << term << ": " << text;
            }
        }
    }
    // Guards against passing merely because no texts were loaded.
    EXPECT_GT(terms, 1000);
}

TEST_F(ContentTest, AMapNamesTheCellOfAnUnknownTile) {
    // Stored in the folder of the maps, because that is where TilesOf looks for a tileset's
    // source.
    Assets::Add(std::filesystem::path(content.DataPath("TILED_map_dir")) / "sample_tiles.json",
                R"({"tileproperties": {"0": {"objectId": "grid"}, "1": {"objectId": "lava"}}})");
    // With firstgid 1, number 1 is grid and number 2 is lava. The 0 is skipped, grid resolves, and
    // lava at index 3 is left, in column 1 of row 1.
    Assets::Add("sample.json", R"({"width": 2, "tilesets": [{"firstgid": 1, "source": "sample_tiles.json"}],
                                   "layers": [{"name": "Tiles", "data": [1, 0, 1, 2]}]})");
    References found;
    AddMapReferences("sample.json", found);
    std::erase_if(found, [this](const ContentReference& reference) { return content.Resolves(reference); });

    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.at(0).name, "lava");
    EXPECT_EQ(found.at(0).place, "sample.json, Tiles (1, 1)");
}

}  // namespace
}  // namespace brinehold
