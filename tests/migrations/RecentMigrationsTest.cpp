/*
 * Runs six migration blocks on small hand-made saves and compares the levels, inventories and
 * letters they leave behind. A test fills the store and the shared player, progression and ship
 * records, calls Execute, preceded by PreExecute where the block's early step matters, and then
 * reads the results as short text lines. Objects that a migration takes from the player often come
 * back as letters, so Mails() is checked next to Layout() to show that nothing is lost or sent
 * twice. Several tests run the block again on its own output, which must change nothing more.
 */
#include "accounts/abtests/ABTestInstanceData.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeActiveShopItemData.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/shop/ItemShopTabData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "migrations/DataMigratorBlock0_21_0to0_22_0.h"
#include "migrations/DataMigratorBlock0_22_0to0_23_0.h"
#include "migrations/DataMigratorBlock0_23_1to0_23_2.h"
#include "migrations/DataMigratorBlock0_23_2to0_24_0.h"
#include "migrations/DataMigratorBlock0_24_2to0_25_0.h"
#include "migrations/DataMigratorBlock0_25_3to0_26_0.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"
#include "support/MigrationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RecentMigrationsTest : public MigrationTest {
protected:
    // Starts with no letters, so that Mails() shows what the block sent and not what the record
    // came with. GoogleTest builds a new fixture for each test and calls the constructor before
    // SetUp, so PlayerRecord() has to be usable this early.
    RecentMigrationsTest() { PlayerRecord().messages = {}; }

    /// Each letter as its template and its enclosures, "template: id x2, id x1".
    Texts Mails() {
        // Letters and enclosures keep their stored order, so the expectations also fix the order
        // in which a block sends them. A letter without enclosures gives just its template and the
        // colon.
        return Lists::Select(PlayerRecord().messages, [](const auto& message) {
            std::string text = message->templateId + ":";
            for (const auto& line : message->payload) {
                text += Format(" {0} x{1}", line.gridObjectId, line.quantity);
            }
            return text;
        });
    }
};

// Wonders, forts and the deck.

TEST_F(RecentMigrationsTest, AWonderRisesOnlyWhereItsCloudIsGoneAndClearsItsFourCells) {
    // The pierce wonder takes (1, 10), (2, 10), (1, 11) and (2, 11). The market reaches in from
    // (0, 9), the crate and the dead land stand on two of the cells, and the fog lies on the last.
    // on_shop_cell sits just outside and must not move.
    const auto camp = GiveLevel("camp_island_level", R"([
        {"id": "black_market_0", "x": 0, "y": 9},
        {"id": "crate_0", "x": 2, "y": 10},
        {"id": "dead", "typeId": "dead_land", "x": 1, "y": 11, "deadLandContainedGridObject": "crate_1"},
        {"id": "fog", "typeId": "cloud", "x": 2, "y": 11},
        {"id": "on_shop_cell", "x": 0, "y": 8},
        {"id": "camp_cloud_6", "typeId": "cloud", "x": 20, "y": 20},
        {"id": "wood_0", "x": 5, "y": 5}])");
    // Enough for each wonder that rises here, so a missing one is due to its cloud and not to the
    // level.
    Progression().pirateLevel = 15;
    DataMigratorBlock0_21_0to0_22_0 block;
    block.Execute();
    // The black market spans (1, 10) and leaves although it is important; the crate takes the wood's cell, which is
    // mailed; the cloud stays; the impact wonder's cloud still stands, and the blast wonder's area is clear.
    EXPECT_THAT(Layout(*Stored("camp_island_level")),
                ElementsAre("blast_wonder_0 9,6", "pierce_wonder_0 1,10", "crate_0 5,5", "fog 2,11", "on_shop_cell 0,8",
                            "camp_cloud_6 20,20"));
    // A single letter carries everything the pierce wonder pushed out. The dead land itself is not
    // returned, but the crate_1 it held is. The blast wonder displaced nothing and so sends no
    // letter.
    EXPECT_THAT(Mails(), ElementsAre("migrator_pierceWonderMail: black_market_0 x1 wood_0 x1 crate_1 x1"));

    // Run again: each wonder stands already, and nothing more is sent.
    block.Execute();
    EXPECT_EQ(camp->runtimeGridObjects.size(), 6u);
    EXPECT_EQ(PlayerRecord().messages.size(), 1u);
}

TEST_F(RecentMigrationsTest, WondersWaitForTheirPirateLevel) {
    const auto camp = GiveLevel("camp_island_level", R"([{"id": "crate_0", "x": 1, "y": 10}])");
    // 8 is the last level before the first wonder, which comes at 9. The same camp serves both
    // rounds because neither may change it.
    for (const int level : {0, 8}) {
        Progression().pirateLevel = level;
        DataMigratorBlock0_21_0to0_22_0().Execute();
        EXPECT_THAT(Layout(*camp), ElementsAre("crate_0 1,10")) << level;
    }
    // An important object with no ordinary one to trade places with goes to the corner.
    Progression().pirateLevel = 9;
    DataMigratorBlock0_21_0to0_22_0().Execute();
    EXPECT_THAT(Layout(*camp), ElementsAre("pierce_wonder_0 1,10", "crate_0 0,0"));
    // The crate was moved and not taken away, so there is nothing to send.
    EXPECT_THAT(Mails(), IsEmpty());
}

TEST_F(RecentMigrationsTest, FortIslandsAreEmptiedIntoOneLetterAndForgotten) {
    // wood_1 is listed twice here and once on the other fort island, and the letter adds them up
    // over both: 2 + 1 = 3. The loot chest belongs to the fort and is not mailed.
    GiveLevel("island_level_rev_3", R"([{"id": "wood_1"}, {"id": "unlocked_fort_loot_chest_0"}, {"id": "wood_1"}])");
    GiveLevel("island_level_rev_24", R"([{"id": "wood_1"}, {"id": "rope_2"}])");
    const auto zone = GiveLevel("zone_level_1_rev");
    // Zone objects and the invade timers name an island without the "level" part, so island_rev_3
    // stands for island_level_rev_3. Both have to go with the level, while the camp's zone object
    // stays.
    zone->runtimeZoneObjects = {MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{.id = "island_rev_3"}),
                                MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{.id = "camp"})};
    PlayerRecord().autoInvadeIslandsRemainingTimes = {{"island_rev_3", 5.0f}};
    PlayerRecord().previousLevelId = "island_level_rev_3";
    DataMigratorBlock0_21_0to0_22_0 block;
    block.Execute();
    // The store keeps a level under its id with "runtime_" in front. The key itself must be gone,
    // not just the objects in the level.
    EXPECT_FALSE(Store().HasKey("runtime_island_level_rev_3"));
    EXPECT_FALSE(Store().HasKey("runtime_island_level_rev_24"));
    EXPECT_THAT(Mails(), ElementsAre("migrator_Forts: wood_1 x3 rope_2 x1"));
    EXPECT_EQ(Stored("zone_level_1_rev")->runtimeZoneObjects.size(), 1u);
    EXPECT_THAT(PlayerRecord().autoInvadeIslandsRemainingTimes, IsEmpty());
    // The player last came from a fort that no longer exists, so both ways back now lead to the
    // camp.
    EXPECT_EQ(PlayerRecord().previousLevelId, "camp_island_level");
    EXPECT_EQ(PlayerRecord().previousIslandLevelId, "camp_island_level");

    // Nothing left to mail: no letter.
    block.Execute();
    EXPECT_EQ(PlayerRecord().messages.size(), 1u);
}

TEST_F(RecentMigrationsTest, TheSavedDeckMovesToWhereTheMapPutsTheShip) {
    // The first deck's map has its ship on (0, 1).
    PlayerRecord().currentShipLevelId = "ship_level_0";
    GiveLevel("ship_level_0",
              R"([{"id": "barrel", "x": 3, "y": 3}, {"id": "ship_0", "typeId": "ship", "x": 2, "y": 3}])");
    DataMigratorBlock0_21_0to0_22_0().Execute();
    // The saved ship at (2, 3) has to reach (0, 1), an offset of (-2, -2), and the whole deck
    // moves with it: the barrel goes from (3, 3) to (1, 1).
    EXPECT_THAT(Layout(*Stored("ship_level_0")), ElementsAre("barrel 1,1", "ship_0 0,1"));

    // Without a ship on the saved deck the map's cell itself is the offset.
    GiveLevel("ship_level_0", R"([{"id": "barrel", "x": 3, "y": 3}])");
    DataMigratorBlock0_21_0to0_22_0().Execute();
    // The offset is now (0, 1) itself, so the barrel goes from (3, 3) to (3, 4).
    EXPECT_THAT(Layout(*Stored("ship_level_0")), ElementsAre("barrel 3,4"));

    // A deck whose map the game does not have stays as it was saved.
    PlayerRecord().currentShipLevelId = "ship_level_unmapped";
    GiveLevel("ship_level_unmapped", R"([{"id": "ship_0", "typeId": "ship", "x": 2, "y": 3}])");
    DataMigratorBlock0_21_0to0_22_0().Execute();
    EXPECT_THAT(Layout(*Stored("ship_level_unmapped")), ElementsAre("ship_0 2,3"));
}

TEST_F(RecentMigrationsTest, TheImportantSetAndTheSizeTableHoldEveryListedId) {
    // The counts catch an entry lost or added by accident in these long tables, and the sampled
    // ids below come from different families of names. Change a count only together with a
    // deliberate change to its table.
    const auto important = DataMigratorBlock0_21_0to0_22_0::GetImportantObjectsIds();
    EXPECT_EQ(important.size(), 281u);
    for (const char* id : {"dock_7", "unlocked_chest_thief_3", "T1_sink_crate_2_lvl_2", "weapon_paoe_2_rarity_4",
                           "shell_pet_2", "artifact_3_1", "T1_converter_3_broken", "crate_5"}) {
        EXPECT_TRUE(important.contains(id)) << id;
    }
    EXPECT_EQ(DataMigratorBlock0_21_0to0_22_0::GetNonSingleCellObjectSizes().size(), 29u);
    EXPECT_EQ(DataMigratorBlock0_21_0to0_22_0::GetFortIds().size(), 17u);
    EXPECT_EQ(DataMigratorBlock0_21_0to0_22_0::GetFortLevelIds().size(), 17u);
}

// Equipment on the rarity scale.

TEST_F(RecentMigrationsTest, EquipmentLevelsFollowTheirRarity) {
    struct Case {
        RarityType rarity;
        int level;
        bool upgrading;
        int expected;
        bool evolves;
    };
    // Common levels shrink, Standard stays as it is, and the other rarities grow. An upgrade under
    // way counts as finished: Common 18 gives 14, but while upgrading it gives 15, the same as
    // Common 19. Of the Common rows, those that reach 15 or more evolve; Uncommon 25 reaches 38
    // and does not.
    const Case cases[] = {
        {RarityType::Common, 25, false, 19, true},     {RarityType::Common, 10, false, 8, false},
        {RarityType::Uncommon, 10, false, 15, false},  {RarityType::Rare, 3, false, 7, false},
        {RarityType::Epic, 10, false, 31, false},      {RarityType::Legendary, 7, false, 27, false},
        {RarityType::Standard, 12, false, 12, false},  {RarityType::Common, 18, true, 15, true},
        {RarityType::Common, 19, false, 15, true},     {RarityType::Common, 18, false, 14, false},
        {RarityType::Legendary, 30, false, 60, false}, {RarityType::Uncommon, 25, true, 38, false},
    };
    auto& data = Get<DataProviderSystem>();
    for (const Case& test : cases) {
        // The provider hands out its own row, so writing to it changes what the migration reads.
        // The id stays weapon_0_rarity_0 in each case, which means the rarity comes from the row
        // and not from the name.
        const auto row = data.GetEquipmentData("weapon_0_rarity_0");
        ASSERT_TRUE(row);
        row->rarity = test.rarity;
        row->maxLevel = 60;
        const auto level = GiveLevel("island_level_rev_0");
        const auto object = MakeRef<RuntimeGridObjectData>();
        object->id = "weapon_0_rarity_0";
        // The object on the island and the inventory entry are separate records, tied together by
        // id, unique id and level id. These have to agree for the block to treat them as one
        // weapon.
        object->uniqueId = 7;
        object->level = test.level;
        object->isUpgrading = test.upgrading;
        level->runtimeGridObjects = {object};
        const auto owned = MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 7, test.level, "island_level_rev_0");
        Ship().AvailableEquipments = {owned};
        DataMigratorBlock0_22_0to0_23_0().Execute();
        // Both copies of the level are checked, since the island and the inventory would disagree
        // if just one were converted.
        EXPECT_EQ(object->level, test.expected) << test.level;
        EXPECT_EQ(owned->Level, test.expected) << test.level;
        EXPECT_EQ(object->isEvolving, test.evolves) << test.level;
        EXPECT_EQ(object->currentOrderState == OrderListState::Evolution, test.evolves) << test.level;
    }
    // The scale stops at the row's highest level.
    const auto row = data.GetEquipmentData("weapon_0_rarity_0");
    // Epic 10 becomes 31 when the row allows 60, as in the table above; with a highest level of 20
    // it is cut to 20.
    row->rarity = RarityType::Epic;
    row->maxLevel = 20;
    const auto level = GiveLevel("island_level_rev_0", R"([{"id": "weapon_0_rarity_0", "uniqueId": 7, "level": 10}])");
    Ship().AvailableEquipments = {MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 7, 10, "island_level_rev_0")};
    DataMigratorBlock0_22_0to0_23_0().Execute();
    EXPECT_EQ(level->runtimeGridObjects[0]->level, 20);
}

TEST_F(RecentMigrationsTest, WhatWasPutIntoUnfinishedUpgradesComesBackByMail) {
    // The spaces around wood are deliberate: the id has to be trimmed before it can be matched to
    // a resource. The rope has nothing filled in and so gives nothing back.
    const std::string order = R"("currentOrder": {"Requirements": [{"ItemGameId": " wood ", "FilledAmount": 3},
                                                                  {"ItemGameId": "rope", "FilledAmount": 0}]})";
    // The order text is spliced into each object. Weapons 1 and 3 hold three wood each on
    // different islands, and weapon 2 is already upgrading, so its materials count as spent.
    GiveLevel("island_level_rev_0", R"([{"id": "weapon_0_rarity_0", "uniqueId": 1, )" + order +
                                        R"(}, {"id": "weapon_0_rarity_0", "uniqueId": 2, "isUpgrading": true, )" +
                                        order + "}]");
    GiveLevel("island_level_rev_1", R"([{"id": "weapon_0_rarity_0", "uniqueId": 3, )" + order + "}]");
    Ship().AvailableEquipments = {MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 1, 1, "island_level_rev_0"),
                                  MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 2, 1, "island_level_rev_0"),
                                  MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 3, 1, "island_level_rev_1")};
    // PreExecute has to drop this entry before the main step runs, so it is put there first and
    // looked for right after.
    Store().Set("grid_objects_data", std::string("old"), true, false);
    DataMigratorBlock0_22_0to0_23_0 block;
    block.PreExecute();
    EXPECT_FALSE(Store().HasKey("grid_objects_data"));
    block.Execute();
    // Six wood from two orders, the upgrading one giving nothing, in the tiers that make up that much; no rope.
    const auto expected = Get<DataProviderSystem>().GetObjectsIdAndQuantitiesWithOrderValue("wood", 6);
    ASSERT_FALSE(expected.empty());
    std::string line = ":";
    // Builds the line in the form Mails() gives, so the order of the tiers counts too.
    for (const auto& [id, count] : expected) {
        line += Format(" {0} x{1}", id, count);
    }
    EXPECT_THAT(Mails(), ElementsAre(line));
    EXPECT_EQ(DataMigratorBlock0_22_0to0_23_0::GetEquipmentMailTemplate("resource_T1_2"), "migrator_Plate");
    // The letters that bring back the resources with names of their own have texts to show.
    for (const char* resource : {"resource_T1_2", "resource_T1_1", "salvage_type_1", "salvage_type_0"}) {
        const std::string letter = DataMigratorBlock0_22_0to0_23_0::GetEquipmentMailTemplate(resource);
        EXPECT_TRUE(Get<DataProviderSystem>().GetMailTemplateData(letter)) << letter;
    }
}

// Figureheads.

class FigureheadMigrationTest : public RecentMigrationsTest {
protected:
    // The same unique ids 5 and 6 stand on both the island and the current deck, which is the
    // duplication the block has to settle. ship_level_0 holds a figurehead too, but it is not the
    // ship in use.
    FigureheadMigrationTest() {
        PlayerRecord().currentShipLevelId = "ship_level_1";
        island = GiveLevel("island_level_rev_0", R"([{"id": "fh", "uniqueId": 5}, {"id": "other", "uniqueId": 6}])");
        deck = GiveLevel("ship_level_1", R"([{"id": "fh", "uniqueId": 5}, {"id": "other", "uniqueId": 6}])");
        GiveLevel("ship_level_0", R"([{"id": "fh", "uniqueId": 9}])");
        Ship().NewFigureheads = {Entry(5, 1, "ship_level_1")};
    }

    static Ref<RuntimeShipEquipmentData> Entry(std::uint64_t uniqueId, int level, const std::string& where) {
        // Picks the id that goes with the unique id on the levels above, 6 being "other" and the
        // rest "fh", so that an entry can be matched to its object.
        return MakeRef<RuntimeShipEquipmentData>(uniqueId == 6 ? "other" : "fh", uniqueId, level, where);
    }

    Texts Inventory() {
        return Lists::Select(Ship().AvailableFigureheads, [](const auto& entry) {
            return Format("{0} {1} {2}", entry->UniqueId, entry->Level, entry->LevelLocatedId);
        });
    }

    // Kept from GiveLevel so that a test can count what is left on the island after the block has
    // run.
    Ref<RuntimeLevelData> island;
    Ref<RuntimeLevelData> deck;
};

TEST_F(FigureheadMigrationTest, TheMountedFigureheadKeepsItsDeckEntry) {
    // The mounted figurehead claims to be on the island while the inventory lists it both there
    // and on the deck. The deck wins: the mounted record is pointed at ship_level_1, and the
    // island entry goes together with its object.
    Ship().ActiveFigurehead = Entry(5, 3, "island_level_rev_0");
    Ship().AvailableFigureheads = {Entry(5, 2, "island_level_rev_0"), Entry(5, 3, "ship_level_1")};
    DataMigratorBlock0_23_1to0_23_2().Execute();
    EXPECT_EQ(Ship().ActiveFigurehead->LevelLocatedId, "ship_level_1");
    EXPECT_THAT(Inventory(), ElementsAre("5 3 ship_level_1"));
    EXPECT_THAT(Layout(*Stored("island_level_rev_0")), ElementsAre("other 0,0"));
    // The list of new figureheads is emptied as well, since its entries may point at copies that
    // were just removed.
    EXPECT_THAT(Ship().NewFigureheads, IsEmpty());
}

TEST_F(FigureheadMigrationTest, TheDeckEntryListedFirstStaysAndTheIslandKeepsItsObject) {
    Ship().ActiveFigurehead = Entry(5, 3, "ship_level_1");
    // The same pair as in the test before, in the other order. The inventory ends up the same, but
    // the island entry is now a later duplicate and its object stays on the island, so the result
    // depends on the order of the list.
    Ship().AvailableFigureheads = {Entry(5, 3, "ship_level_1"), Entry(5, 2, "island_level_rev_0")};
    DataMigratorBlock0_23_1to0_23_2().Execute();
    EXPECT_THAT(Inventory(), ElementsAre("5 3 ship_level_1"));
    EXPECT_EQ(island->runtimeGridObjects.size(), 2u);
}

TEST_F(FigureheadMigrationTest, WithoutAMountedOneTheHigherLevelWinsAndTiesKeepTheFirst) {
    // Number 5 is settled by level, 3 over 2. Number 6 has level 4 in both places, so the entry
    // listed first stays, even though it is the island's and not the deck's.
    Ship().AvailableFigureheads = {Entry(5, 2, "island_level_rev_0"), Entry(5, 3, "ship_level_1"),
                                   Entry(6, 4, "island_level_rev_0"), Entry(6, 4, "ship_level_1")};
    DataMigratorBlock0_23_1to0_23_2().Execute();
    EXPECT_THAT(Inventory(), ElementsAre("5 3 ship_level_1", "6 4 island_level_rev_0"));
    EXPECT_EQ(island->runtimeGridObjects.size(), 2u);
}

TEST_F(FigureheadMigrationTest, EntriesOffTheirLevelOrOnAnotherShipAreDropped) {
    Ship().ActiveFigurehead = Entry(5, 1, "ship_level_1");
    // Number 9 does exist on ship_level_0, and at a higher level, but that ship is not the current
    // one. Number 6 names an island this test never saved. The last entry repeats the second, and
    // one of the two is kept.
    Ship().AvailableFigureheads = {Entry(9, 8, "ship_level_0"), Entry(5, 1, "ship_level_1"),
                                   Entry(6, 1, "island_level_rev_9"), Entry(5, 1, "ship_level_1")};
    DataMigratorBlock0_23_1to0_23_2().Execute();
    EXPECT_THAT(Inventory(), ElementsAre("5 1 ship_level_1"));

    // An empty inventory leaves the new list alone.
    Ship().AvailableFigureheads = {};
    Ship().NewFigureheads = {Entry(5, 1, "ship_level_1")};
    DataMigratorBlock0_23_1to0_23_2().Execute();
    EXPECT_EQ(Ship().NewFigureheads.size(), 1u);
}

// The new island layouts.

TEST_F(RecentMigrationsTest, GeneratorLevelsFollowThePirateLevelAndThirteenIsNotLeftEmpty) {
    // Built once and passed to each call, so all cases read the same table.
    const auto table = DataMigratorBlock0_24_2to0_25_0::GetIRGMigratorData();
    struct Case {
        int pirateLevel;
        const char* island;
        int expected;
    };
    // The result depends on the island as well as on the pirate level: at 13 the first three
    // islands give 3, while island_level_rev_10 still gives 0, meaning no generator yet. 13 must
    // give the same 3 as 12, and 14 goes on to 4. Levels past the end of the table, such as 99,
    // stay at 10.
    const Case cases[] = {
        {4, "island_level_rev_0", 0},    {5, "island_level_rev_0", 0},    {7, "island_level_rev_0", 1},
        {12, "island_level_rev_0", 3},   {12, "island_level_rev_2", 3},   {13, "island_level_rev_0", 3},
        {13, "island_level_rev_1", 3},   {13, "island_level_rev_2", 3},   {13, "island_level_rev_10", 0},
        {14, "island_level_rev_2", 4},   {18, "island_level_rev_14", 1},  {18, "island_level_rev_13", 1},
        {52, "island_level_rev_10", 10}, {53, "island_level_rev_13", 10}, {99, "island_level_rev_2", 10}};
    for (const Case& test : cases) {
        EXPECT_EQ(DataMigratorBlock0_24_2to0_25_0::GetIRGLevelFromPirateLevel(test.pirateLevel, test.island, table),
                  test.expected)
            << test.pirateLevel << " " << test.island;
    }
    // The level is appended to the base name after an underscore; the position table for
    // generators is keyed by that base name alone.
    EXPECT_EQ(DataMigratorBlock0_24_2to0_25_0::GetNodeIDFromLevel(4, "salt_island_resource_generator"),
              "salt_island_resource_generator_4");
}

TEST_F(RecentMigrationsTest, ThePositionTablesHoldTheirCells) {
    // Adds up the cells over each object and each level in a table, so a cell dropped from any
    // list changes the total.
    const auto count = [](const MigratorTiledData& table) {
        int cells = 0;
        for (const auto& [object, levels] : *table.PositionsByLevelIdByObjectId) {
            for (const auto& [level, positions] : levels) {
                cells += static_cast<int>(positions.size());
            }
        }
        return cells;
    };
    EXPECT_EQ(count(DataMigratorBlock0_24_2to0_25_0::GetMigratorFurnaceTiledData()), 41);
    EXPECT_EQ(count(DataMigratorBlock0_24_2to0_25_0::GetMigratorWorkshopTiledData()), 45);
    EXPECT_EQ(count(DataMigratorBlock0_24_2to0_25_0::GetMigratorBakeryTiledData()), 42);
    EXPECT_EQ(count(DataMigratorBlock0_24_2to0_25_0::GetMigratorResourceGeneratorTiledData()), 6);
    // Every object the tables place exists, at every generator level.
    auto& data = Get<DataProviderSystem>();
    for (const auto& table : {DataMigratorBlock0_24_2to0_25_0::GetMigratorFurnaceTiledData(),
                              DataMigratorBlock0_24_2to0_25_0::GetMigratorWorkshopTiledData(),
                              DataMigratorBlock0_24_2to0_25_0::GetMigratorBakeryTiledData(),
                              DataMigratorBlock0_24_2to0_25_0::GetWoodResourceNodesMigratorTiledData(),
                              DataMigratorBlock0_24_2to0_25_0::GetIronResourceNodesMigratorTiledData(),
                              DataMigratorBlock0_24_2to0_25_0::GetClothResourceNodesMigratorTiledData()}) {
        for (const auto& [object, levels] : *table.PositionsByLevelIdByObjectId) {
            EXPECT_TRUE(data.GetGridObjectData(object)) << object;
        }
    }
    const auto generators = DataMigratorBlock0_24_2to0_25_0::GetMigratorResourceGeneratorTiledData();
    for (const auto& [base, levels] : *generators.PositionsByLevelIdByObjectId) {
        // These keys are base names and not ids of objects, which is why this table is left out of
        // the loop above. The level is chosen from the player's progress, so a missing id would
        // otherwise show up just for players at that level.
        for (int level = 1; level <= 10; ++level) {
            EXPECT_TRUE(data.GetGridObjectData(DataMigratorBlock0_24_2to0_25_0::GetNodeIDFromLevel(level, base)))
                << base << level;
        }
    }
}

TEST_F(RecentMigrationsTest, NewObjectsComeOnlyWhereTheFogHasLifted) {
    // Windpost Field: its generator corner is still under fog, which spreads over the corner; its wood node cells
    // have none, and a rock there simply goes while a crate is mailed.
    GiveLevel("island_level_rev_1", R"([
        {"id": "camp_cloud_2", "typeId": "cloud", "x": 0, "y": 3},
        {"id": "crate_0", "x": 1, "y": 3},
        {"id": "rock_obstacle_0", "x": 5, "y": 1},
        {"id": "wood_1", "x": 4, "y": 2},
        {"id": "camp_cloud_5", "typeId": "cloud", "x": 6, "y": 7}])");
    // Cotton Beach: its generator has no cloud over it. Palm Crown's generator cell is water on our map.
    GiveLevel("island_level_rev_10", R"([{"id": "rope_1", "x": 1, "y": 0}])");
    const auto crown = GiveLevel("island_level_rev_14", R"([{"id": "rope_2", "x": 0, "y": 0}])");
    // High enough for a generator on each of the three islands, so where none appears the cause is
    // the fog or the ground. On Cotton Beach it gives level 5.
    Progression().pirateLevel = 19;
    DataMigratorBlock0_24_2to0_25_0().Execute();

    const Texts fieldLayout = Layout(*Stored("island_level_rev_1"));
    // The rock's and the wood's cells both become nodes, yet just wood_1 appears in the letters
    // below: obstacles are cleared without being returned.
    EXPECT_TRUE(Lists::Contains(fieldLayout, "wood_resource_node_0 5,1"));
    EXPECT_TRUE(Lists::Contains(fieldLayout, "wood_resource_node_0 4,2"));
    EXPECT_TRUE(Lists::Contains(fieldLayout, "camp_cloud_2 1,4"));
    EXPECT_FALSE(Lists::Contains(fieldLayout, "rock_obstacle_0 5,1"));
    // No wheat generator of any level may stand here, so the check goes by the start of the name.
    EXPECT_FALSE(Lists::Any(fieldLayout, [](const std::string& line) { return line.starts_with("wheat_island"); }));
    // Cells under a cloud that still stands get nothing.
    EXPECT_FALSE(Lists::Contains(fieldLayout, "T1_converter_2_broken 6,7"));
    EXPECT_TRUE(Lists::Contains(Layout(*Stored("island_level_rev_10")), "rope_island_resource_generator_5 1,0"));
    // No generator can be put on water, so rope_2 keeps its cell and is not mailed.
    EXPECT_TRUE(Lists::Contains(Layout(*crown), "rope_2 0,0"));
    // A saved island without any cloud has every cell cleared, the furnace's among them.
    EXPECT_TRUE(Lists::Contains(Layout(*crown), "T1_converter_2_lvl_0 5,3"));
    // One letter for the fog, one for each table that moved something, and one for the generators.
    EXPECT_THAT(Mails(),
                ElementsAre("migrator_IRG: crate_0 x1", "migrator_Wood_Nodes: wood_1 x1", "migrator_IRG: rope_1 x1"));
}

TEST_F(RecentMigrationsTest, SavedTimesMoveToUtcAndUtcTimesStay) {
    // The same clock reading in both kinds, so a value converted by mistake or left alone by
    // mistake can be told apart wherever the local zone differs from UTC.
    const DateTime local(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
    const DateTime utc(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    const auto island = GiveLevel("island_level_rev_0");
    island->date = local;
    const auto camp = GiveLevel("camp_island_level");
    camp->date = local;
    PlayerRecord().lastSessionDate = utc;
    PlayerRecord().pvpLastMatchTime = local;
    PlayerRecord().starterPackEndTime.reset();
    const auto letter = MakeRef<RuntimePlayerMessageData>();
    letter->templateId = "old";
    letter->timestamp = local;
    PlayerRecord().messages = {letter};
    // Too low for a generator on this island, so the test is about the times alone.
    Progression().pirateLevel = 1;
    DataMigratorBlock0_24_2to0_25_0().Execute();
    EXPECT_EQ(Stored("island_level_rev_0")->date, local.ToUniversalTime());
    // On a machine that runs in UTC the conversion does not change the clock reading, and the kind
    // is what shows that it took place.
    EXPECT_EQ(Stored("island_level_rev_0")->date.Kind(), DateTimeKind::Utc);
    // The camp's date is not part of the conversion and stays local, unlike the dates of the other
    // islands.
    EXPECT_EQ(camp->date.Kind(), DateTimeKind::Local);
    EXPECT_EQ(PlayerRecord().lastSessionDate, utc);
    EXPECT_EQ(PlayerRecord().pvpLastMatchTime, local.ToUniversalTime());
    // An end time that was never set must stay unset and not turn into a converted default date.
    EXPECT_FALSE(PlayerRecord().starterPackEndTime.has_value());
    EXPECT_EQ(letter->timestamp, local.ToUniversalTime());
}

// The item shop.

TEST_F(RecentMigrationsTest, TheShopTabsOpenToThePlayerAreStockedAfresh) {
    const auto open = Get<DataProviderSystem>().GetItemShopTabsData();
    ASSERT_FALSE(open.empty());
    const Ref<ItemShopTabData> tab = open.front();
    // A reference to the live map, so the checks after Execute see what the block put there. Both
    // tabs start with the same old offer, and just the one open to the player may lose it.
    auto& offers = PlayerRecord().shopTabsActiveShopItems;
    offers["tab_out_of_reach"] = {MakeRef<RuntimeActiveShopItemData>("old_offer", 1, 0)};
    offers[tab->tabId] = {MakeRef<RuntimeActiveShopItemData>("old_offer", 1, 0)};
    DataMigratorBlock0_23_2to0_24_0().Execute();
    ASSERT_EQ(offers["tab_out_of_reach"].size(), 1u);
    EXPECT_EQ(offers["tab_out_of_reach"][0]->objectId, "old_offer");
    EXPECT_FALSE(Lists::Any(offers[tab->tabId], [](const auto& offer) { return offer->objectId == "old_offer"; }));
    // Which offers are drawn is left open; the test holds the block to the tab's number of slots
    // as an upper limit.
    EXPECT_LE(static_cast<int>(offers[tab->tabId].size()), tab->maxSlots);
}

// Retired objects.

TEST_F(RecentMigrationsTest, RetiredObjectsLeaveVisitedIslandsTheInventoryAndTheSeas) {
    // The positions are checked as well as the count, so an entry that was moved or swapped in the
    // list is noticed too.
    const auto ids = DataMigratorBlock0_25_3to0_26_0::RemovedGridObjectIds();
    EXPECT_EQ(ids.size(), 193u);
    EXPECT_EQ(ids[3], "seed_wood_0");
    EXPECT_EQ(ids[6], "seed_rope_0");
    EXPECT_EQ(ids.back(), "trade_wood");

    // Of the listed ids, "depot_0" still names an object of the game, so it stays.
    GiveLevel("island_level_rev_0", R"([
        {"id": "T2_converter_0_lvl_0", "x": 1}, {"id": "dead", "typeId": "dead_land", "deadLandContainedGridObject": "sword_0"},
        {"id": "wood_1"}, {"id": "depot_0", "x": 2}])");
    // Holds a retired object but is not among the visited islands, so it must come through
    // untouched.
    const auto unvisited = GiveLevel("island_level_rev_1", R"([{"id": "seed_wood_0"}])");
    // island_level_rev_9 counts as visited although this test saves no level for it; the block has
    // to pass over it.
    Progression().visitedIslands = {"island_level_rev_0", "island_level_rev_9"};
    const auto zone = GiveLevel("zone_level_1_rev");
    zone->runtimeZoneObjects = {MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{.id = "zone_boss_kraken_4"}),
                                MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{.id = "zone_boss_0"})};
    // The second zone has no unlocked areas and no level saved by this test, so it too must be
    // passed over without harm.
    Progression().zoneAreasUnlocked = {{"zone_level_1_rev", {"ZoneObjects_0"}}, {"zone_level_0_rev", {}}};
    PlayerRecord().inventoryItemQuantitiesByItemType = {{"sword", 3}, {"wood", 2}};
    auto conquest = MakeRef<RuntimeConquestData>();
    conquest->conqueredConquestGroups = {"group_0"};
    // Conquest progress lives under its own key in the store, so it is saved here and read back
    // from there at the end.
    Store().SetRuntimePersistData(Constants::DB_KEY_RUNTIME_CONQUEST_DATA, conquest);

    DataMigratorBlock0_25_3to0_26_0 block;
    block.PreExecute();
    block.Execute();
    const auto kept = Stored("island_level_rev_0");
    EXPECT_THAT(Layout(*kept), ElementsAre("dead 0,0", "wood_1 0,0", "depot_0 2,0"));
    // The dead land itself is not retired and stays on the island. Just the sword_0 hidden in it
    // is taken out, so clearing the land later cannot bring a retired object back.
    EXPECT_TRUE(kept->runtimeGridObjects[0]->deadLandContainedGridObject.empty());
    EXPECT_EQ(unvisited->runtimeGridObjects.size(), 1u);
    ASSERT_EQ(Stored("zone_level_1_rev")->runtimeZoneObjects.size(), 1u);
    EXPECT_EQ(Stored("zone_level_1_rev")->runtimeZoneObjects[0]->id, "zone_boss_0");
    EXPECT_FALSE(PlayerRecord().inventoryItemQuantitiesByItemType.contains("sword"));
    EXPECT_TRUE(PlayerRecord().inventoryItemQuantitiesByItemType.contains("wood"));
    EXPECT_THAT(Store().Get<Ref<RuntimeConquestData>>(Constants::DB_KEY_RUNTIME_CONQUEST_DATA)->conqueredConquestGroups,
                IsEmpty());
    // Unlike the objects displaced in the tests above, retired ones are not returned to the
    // player.
    EXPECT_THAT(Mails(), IsEmpty());
}

}  // namespace
}  // namespace brinehold
