/*
 * Exercises the ship from its saved record outward: boosts, strength, level-ups, the equipment and
 * figureheads standing on deck, upgrade texts and repairs over time. The fixture binds the
 * services and stores one ship and one crew record, which the tests change directly and the
 * services then read and write. Deck tests build cells and entities with Mount, after which a
 * refresh derives the active items from what stands there and what the player owns. Repair tests
 * call Initialize first and then step frames, since repairs are paid out by the second.
 */
#include "analytics/AnalyticTracker.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "data/ship/ShipHpRegenerationSystem.h"
#include "data/ship/ShipPartUpgradeService.h"
#include "data/ship/UpgradeStatInfo.h"
#include "entities/Contexts.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/GridService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Variant.h"
#include "platform/inject/Container.h"
#include "support/EventRecorder.h"
#include "support/TablesTest.h"
#include "support/platform/Frames.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using enum EquipmentSpecialtyType;

class ShipTest : public TablesTest {
protected:
    ShipTest() {
        Container& container = Slot<Container>();
        container.BindSingle<RuntimeShipDataService>();
        container.BindSingle<RuntimeShipStrengthDataService>();
        container.BindSingle<RuntimeCrewDataService>();
        container.BindSingle<RuntimeCurrencyDataService>();
        container.BindSingle<DataBindingService>();
        container.BindSingle<GridService>();
        Store("ship_data", ship);
        Store("crew_data", crew);
        AnalyticTracker::RefreshReferences();
        // Each skill type gets a cap of 0.5, so a test can pass it with two boosts of 0.3.
        for (const CrewSkillType type : EnumValues<CrewSkillType>()) {
            config->crewSkillSettings.push_back({.type = type, .percentageCap = 0.5f});
        }
        for (const ShipStatType type : EnumValues<ShipStatType>()) {
            config->shipUpgradeStatsSettings.push_back({.type = type});
        }
        // The crew limit of 6 is deliberately low enough for the level-up and upgrade tests to run
        // into it.
        config->shipMaxCrewSize = 6;
        ship->MaxHp = 1000;
        ship->MaxHpCap = 1500;
        ship->MaxSpeed = 10;
        ship->MaxSpeedCap = 100;
        // Each part type has two levels with different bonuses, so a result shows which level was
        // used.
        GiveTable<OffGridObjectDataRoot>("off_grid_objects_data_root", R"([
            {"objectId": "sails_0", "typeId": "sails", "level": 0, "addedBaseSpeed": 1.5},
            {"objectId": "sails_1", "typeId": "sails", "level": 1, "addedBaseSpeed": 2},
            {"objectId": "bowsprit_0", "typeId": "bowsprit", "level": 0, "addedBaseHP": 100},
            {"objectId": "bowsprit_1", "typeId": "bowsprit", "level": 1, "addedBaseHP": 250},
            {"objectId": "back_0", "typeId": "back", "level": 0, "addedCrewSize": 2},
            {"objectId": "back_1", "typeId": "back", "level": 1, "addedCrewSize": 3}])");
    }

    // Pieces share unique id 1 unless a test passes another, so tests about ownership must set it
    // themselves.
    static Ref<RuntimeShipEquipmentData> Piece(const std::string& id, int level = 0, std::uint64_t uniqueId = 1) {
        return MakeRef<RuntimeShipEquipmentData>(id, uniqueId, level, "");
    }

    static Ref<GameEntity> Object(const std::string& id, const std::string& typeId, std::uint64_t uniqueId = 1) {
        const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
        entity->AddObjectData({.objectId = id, .typeId = typeId, .uniqueId = uniqueId});
        return entity;
    }

    static Ref<GameEntity> FitPart(const std::string& typeId, int level) {
        // The id must take the form type_level, such as sails_1, to match a row of the table
        // above.
        const Ref<GameEntity> part = Object(typeId + "_" + std::to_string(level), typeId);
        part->SetIsOffGrid(true);
        part->SetIsShipPart(true);
        return part;
    }

    /// Stands a new object on a new cell of the deck.
    Ref<GameEntity> Mount(const std::string& cellType, const std::string& id, std::uint64_t uniqueId) {
        if (!deck->grid) {
            deck->grid = MakeRef<GridData>();
        }
        // The next row equals the number of cells so far, so objects stand in the order they were
        // mounted, in column 0.
        const int row = static_cast<int>(deck->grid->cells.size());
        const Ref<GameEntity> object = Object(id, "", uniqueId);
        const Ref<GameEntity> cell = Object(cellType, cellType);
        // Cell and object must point at each other: the cell names its occupant, and the object
        // names the cell as its pivot.
        cell->AddCell({.row = row, .occupant = object});
        object->AddGrid({.pivot = cell, .cells = {cell}});
        deck->grid->cells.Add({row, 0}, cell);
        return object;
    }

    static std::string RepairText() {
        return Injected<DataBindingService>()->GetData<std::string>("game.ui.ship.hp.regen")->Value();
    }

    /// The old, new and added texts of every line.
    static std::vector<std::string> UpgradeLines(const std::string& typeId, int level) {
        return Lists::Select(ShipPartUpgradeService().GetShipPartUpgrades(typeId, level), [](const auto& line) {
            return line->GetFormattedOldValue() + " " + line->GetFormattedNewValue() + " " +
                   line->GetFormattedAddedValue();
        });
    }

    Injected<RuntimeShipDataService> ships;
    Injected<GridService> deck;
    const Ref<RuntimeShipData> ship = MakeRef<RuntimeShipData>();
    const Ref<RuntimeCrewData> crew = MakeRef<RuntimeCrewData>();
};

TEST_F(ShipTest, PercentagesStopAtTheirCapAndOnlyHpAndSpeedCompound) {
    ship->MaxAcceleration = 10;
    for (int round = 0; round < 2; ++round) {
        // Two rounds of 0.3 make 0.6, which counts only as the cap of 0.5.
        ships->AddShipHpBoost(0.3f, true);
        ships->AddShipHpBoost(100, false);
        ships->AddShipSpeedBoost(0.3f, true);
        ships->AddShipSpeedBoost(1, false);
        ships->AddShipAccelerationBoost(0.3f, true);
        ships->AddShipAccelerationBoost(1, false);
    }
    // The boosted value would be (1000 + 200) x 1.5 = 1800, but the ship's own hp cap of 1500
    // holds it down. Raising that cap lets the full value through.
    EXPECT_EQ(ships->GetShipMaxBoostedHp(), 1500);
    ship->MaxHpCap = 2000;
    EXPECT_EQ(ships->GetShipMaxBoostedHp(), 1800);
    // Speed applies the share to base and flat together: (10 + 2) x 1.5 = 18.
    EXPECT_EQ(ships->GetShipMaxBoostedSpeed(), 18);
    // Acceleration applies the share to the base alone: 10 + 10 x 0.5 + 2 = 17.
    EXPECT_EQ(ships->GetShipMaxBoostedAcceleration(), 17);
    EXPECT_THROW(ships->AddShipArmorPercentageBoost(static_cast<EquipmentSpecialtyType>(3), 1), ArgumentError);
}

TEST_F(ShipTest, EachSkillBoostsItsOwnStatWithItsOwnFusionBonus) {
    GiveTable<CrewMembersDataRoot>("crew_members_data_root", R"([{"objectId": "mate", "starLevel": 2.5}])");
    GiveTable<CrewFusionDataRoot>("crew_fusion_data_root", R"([{"starLevel": 2, "bonusGlobalDamage": 1,
        "bonusGlobalResist": 2, "bonusReloadTime": 3, "bonusTypeDamage": 4, "bonusTypeResist": 5, "bonusHpPercent": 6,
        "lifeSteal": 7, "shipMovementSpeed": 8, "bonusHpFlat": 50}])");
    const auto skills = MakeRef<CrewSkillDataRoot>();
    const auto mate = MakeRef<RuntimePlayerCrewMemberData>();
    mate->id = "mate";
    mate->fusionLevel = 2;
    for (const CrewSkillType type : EnumValues<CrewSkillType>()) {
        const std::string id(EnumName(type));
        // The value is 100 times the type's number, so the hundreds of a result name the skill
        // that fed it and the rest comes from the fusion bonus.
        skills->root.push_back(
            MakeRef<CrewSkillData>(CrewSkillData{.id = id, .type = type, .value = 100.0f * static_cast<float>(type)}));
        mate->skills.push_back(id);
    }
    Store("crew_skill_data_root", skills);
    crew->activeCrewMembers = {mate};

    ships->UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
    // A second update must rebuild the boosts and not add to them; otherwise the skill values
    // below would double.
    ships->UpdateShipBoosts(ShipBoostUpdateType::CrewUpdated);
    EXPECT_EQ(ship->WeaponFlatBoost, 2);
    // The row for two stars serves this mate of 2.5 stars, and fusion level 2 doubles its bonuses:
    // 100 + 2 x 2 = 104.
    EXPECT_EQ(ship->ArmorFlatBoost, 104);
    EXPECT_EQ(ship->ReloadTimeFlatBoost, 206);
    EXPECT_THAT(ship->WeaponsTypeFlatBoost.Values(), ElementsAre(308, 408, 508));
    EXPECT_THAT(ship->ArmorsTypeFlatBoost.Values(), ElementsAre(610, 710, 810));
    // Hp takes two bonuses: the skill with 900 + 2 x 6 = 912, and the flat bonus of 2 x 50 = 100.
    EXPECT_EQ(ship->HpFlatBoost, 100 + 912);
    EXPECT_EQ(ship->LifeStealFlatBoost, 1014);
    EXPECT_EQ(ship->SpeedFlatBoost, 1116);
    EXPECT_EQ(ship->AccelerationFlatBoost, 0);
}

TEST_F(ShipTest, AFigureheadBoostsPastTheCapAndIsAnnouncedOnlyWhenAdded) {
    GiveTable<FigureheadDataRoot>(
        "figureheads_data_root",
        R"([{"id": "dragon", "specialty": "Blast", "bonusDamage": 75, "bonusResistance": 25}])");
    EventRecorder<Variant> tasks({"event_HaveEquippedFigurehead", "event_HaveEquippedBlastFigurehead"});
    ship->ActiveFigurehead = Piece("dragon");
    // This update comes with a figurehead already in place but sends neither event, so the two
    // recorded below come from the FigureheadAdded update alone.
    ships->UpdateShipBoosts(ShipBoostUpdateType::CrewRemoved);
    ships->UpdateShipBoosts(ShipBoostUpdateType::FigureheadAdded);

    // 75 in the table becomes a share of 0.75. It passes the cap of 0.5 that holds for skills, and
    // after two updates it is still counted once.
    EXPECT_THAT(ship->WeaponsTypePercentageBoost.Values(), ElementsAre(0, 0.75f, 0));
    EXPECT_EQ(ship->ArmorsTypePercentageBoost.at(Blast), 0.25f);
    EXPECT_THAT(tasks.ids, ElementsAre("event_HaveEquippedFigurehead", "event_HaveEquippedBlastFigurehead"));
    EXPECT_EQ(tasks.values.at(1).As<std::string>(), "dragon");
    EXPECT_EQ(analytics->events.at("ship").back().at("type"), "FigureheadAdded");
}

TEST_F(ShipTest, StrengthSumsSeparatelyRoundedTermsAndSurvivesBadRows) {
    GiveTable<EquipmentsDataRoot>("equipments_data_root",
                                  R"([{"id": "gun"}, {"id": "ram", "type": "Armor", "specialty": "Impact"}])");
    GiveTable<WeaponsDataRoot>("weapons_data_root",
                               R"([{"id": "gun", "baseDamage": 10, "addedDamageValue": 2.5, "reloadTime": 2}])");
    GiveTable<ArmorsDataRoot>("armors_data_root",
                              R"([{"id": "ram", "baseResistance": 8, "ramBaseDamage": 6, "ramDamageReloadTime": 2}])");
    // "retired" has no row in the equipment table; it must be reported and skipped without
    // spoiling the total.
    ship->ActiveEquipments = {Piece("gun", 1), Piece("ram"), Piece("retired")};
    ship->WeaponsTypeFlatBoost[Pierce] = 3;
    ship->WeaponsTypePercentageBoost[Pierce] = 0.5f;
    ship->WeaponPercentageBoost = 1;
    ship->WeaponFlatBoost = 0.5f;
    ship->ReloadTimeFlatBoost = 0.5f;
    ship->ReloadTimePercentageBoost = 0.25f;
    ship->ArmorsTypeFlatBoost[Impact] = 2;
    ship->ArmorPercentageBoost = 0.25f;
    ship->LifeStealPercentageBoost = 0.5f;
    config->shipStrengthHpFactor = 1;
    config->shipStrengthDPSFactor = 1;
    config->shipStrengthResistFactor = 1;
    config->shipStrengthSpeedFactor = -1;
    config->shipStrengthLifeStealFactor = 1;

    ships->UpdateShipStrength();
    // The gun's 12.5 at level 1 is rounded to 12 first: (12 + 3) x 1.5 = 22.5, doubled by the
    // ship's share, plus 0.5 gives 45.5. Its reload is 2 - 0.5 - 2 x 0.25 = 1 second. The ram adds
    // 6 / 2 = 3.
    EXPECT_EQ(ship->ShipDPS, 45.5f + 3);
    // (8 + 2) x 1.25 = 12.5. The ram has specialty Impact, so only that type's flat boost reaches
    // it.
    EXPECT_EQ(ship->ShipResistance, 12.5f);
    // Each term becomes a whole number before the sum: 48.5 counts as 48, 12.5 as 12, and the life
    // steal of 0.5 x 48.5 = 24.25 as 24. Adding first would give 1085.25 and not 1084.
    EXPECT_EQ(ship->ShipStrength, 1000 + 48 + 12 + 0 + 24);

    // Reload is now 2 - 1.5 - 0.5 = 0. The gun is reported and left out, as dividing by zero would
    // ruin the total, and only the ram's 3 remains.
    ship->ReloadTimeFlatBoost = 1.5f;
    ships->UpdateShipStrength();
    EXPECT_EQ(ship->ShipDPS, 3);
    EXPECT_EQ(reports.Take("Reload value is 0"), 1);
    // One report for each of the two strength updates.
    EXPECT_EQ(reports.Take("There is no equipment \"retired\""), 2);
}

TEST_F(ShipTest, ALevelUpTakesTheHullAndTheFinishedPartsAndRepairs) {
    GiveTable<ZoneObjectStatsDataRoot>(
        "zone_objects_stats_data_root",
        R"([{"statsId": "brig", "hp": 2000, "hpCap": 9000, "maxSpeed": 12, "maxSpeedCap": 20, "turnSpeed": 40}])");
    // The order list marks this part as having work in progress; the orders are copied into the
    // ship record, as checked below.
    FitPart("sails", 1)->AddOrderList({.orderList = {MakeRef<OrderListComponent::Order>("rope", 2, 5)}});
    FitPart("bowsprit", 1);
    FitPart("back", 1);
    crew->purchasedCrewSlots = 1;
    ship->HpFlatBoost = 50;
    const auto level = MakeRef<LevelDetailsData>();
    level->zoneObjectId = "brig";
    level->increaseCrewSize = 2;
    // Before the update the record holds no parts, and the lookup then gives an empty id.
    EXPECT_EQ(ships->ShipPartObjectIdForType("sails"), "");

    ships->UpdateShipStats(level);
    // A standing part of level 1 counts with the bonus of level 0: 2000 + 100, not 2000 + 250. The
    // same holds for speed, 12 + 1.5 = 13.5.
    EXPECT_EQ(ship->MaxHp, 2100);
    // The ship is repaired to its boosted maximum, so the flat boost of 50 comes on top of MaxHp.
    EXPECT_EQ(ship->CurrentHp, 2150);
    EXPECT_EQ(ship->MaxSpeed, 13.5f);
    // 2 from the level, 1 purchased slot and 2 from the back part at level 0 make 5.
    EXPECT_EQ(crew->shipCrewSize, 5);
    EXPECT_EQ(ships->ShipPartObjectIdForType("sails"), "sails_1");
    EXPECT_EQ(ship->ShipComponents.at(0)->level, "1");
    EXPECT_EQ(ship->ShipComponents.at(0)->orderList->at(0).amount, 2);

    level->zoneObjectId = "unknown";
    level->increaseCrewSize = 4;
    ships->UpdateShipStats(level);
    // With no stats row for the hull the old maximum stays, but the crew size is still worked out.
    EXPECT_EQ(ship->MaxHp, 2100);
    // 4 + 1 + 2 = 7 is cut to the configured limit of 6.
    EXPECT_EQ(crew->shipCrewSize, 6);
}

TEST_F(ShipTest, WhatStandsOnDeckBecomesActiveIfOwnedAndIsDestroyedIfNot) {
    GiveTable<EquipmentsDataRoot>("equipments_data_root", R"([{"id": "plate", "type": "Armor"}])");
    GiveTable<ArmorsDataRoot>("armors_data_root", R"([{"id": "plate", "baseResistance": 8}])");
    player->currentShipLevelId = "brig";
    // Both pieces share an id and differ in unique id and level, so matching by id alone would
    // pick the wrong one.
    ship->AvailableEquipments = {Piece("plate", 2, 1), Piece("plate", 5, 2)};
    Mount("extension", "plate", 2)->AddGridEquipment({});
    const Ref<GameEntity> stray = Mount("extension", "plate", 3);
    stray->AddGridEquipment({});

    ships->RefreshActiveEquipment();
    // The second pass must neither list the plate twice nor report the stray again.
    ships->RefreshActiveEquipment();
    EXPECT_THAT(ships->GetShipEquipmentList(), ElementsAre(testing::Pair("plate", 5)));
    // Active pieces are matched by id and unique id; the level does not matter, as 0 here stands
    // against the owned piece's 5.
    EXPECT_TRUE(ships->IsActiveEquipment(Piece("plate", 0, 2)));
    EXPECT_FALSE(ships->IsActiveEquipment(Piece("plate", 5, 1)));
    // The owned piece in the saved list is itself updated to say which ship level it stands on.
    EXPECT_EQ(ship->AvailableEquipments.at(1)->LevelLocatedId, "brig");
    EXPECT_EQ(ship->ShipResistance, 8);
    EXPECT_EQ(reports.Take("EquipmentId: plate. LevelId: . ShipLevelId: brig. "), 1);
    // An object that nobody owns loses its data and frees its cell in row 1.
    EXPECT_FALSE(stray->hasObjectData());
    EXPECT_FALSE(deck->IsOccupied(1, 0));
}

TEST_F(ShipTest, TheFirstOwnedFigureheadOnDeckIsTheActiveOne) {
    GiveTable<FigureheadDataRoot>("figureheads_data_root", R"([{"id": "dragon", "bonusDamage": 50}])");
    // The owned list names mermaid first while the deck has dragon ahead of it, which shows that
    // the order on deck decides.
    ship->AvailableFigureheads = {Piece("mermaid"), Piece("dragon")};
    for (const std::string id : {"stray", "dragon", "mermaid"}) {
        Mount("figurehead_holder", id, 1)->AddFigurehead({});
    }

    ships->RefreshActiveFigurehead(false);
    EXPECT_THAT(ships->GetShipFigureheadList(), ElementsAre(testing::Pair("dragon", 0)));
    // The stray shares unique id 1 with the owned pieces, so the id has to match as well.
    EXPECT_EQ(reports.Take("FigureheadId: stray. "), 1);
    // The mermaid is owned but comes second: it does not become active, yet it keeps its cell.
    EXPECT_TRUE(deck->IsOccupied(2, 0));
    // With false the active figurehead changes but the boosts are not recalculated; the call with
    // true does that.
    EXPECT_EQ(ship->WeaponsTypePercentageBoost.GetOr(Pierce), 0);

    ships->RefreshActiveFigurehead(true);
    EXPECT_EQ(ship->WeaponsTypePercentageBoost.at(Pierce), 0.5f);
}

TEST_F(ShipTest, TheShipIsFoundAmongTheObjectsOfItsOwnLevel) {
    Slot<Container>().BindSingle<RuntimeLevelDataService>();
    EXPECT_FALSE(ships->GetRuntimeShipGridObjectData());
    player->currentShipLevelId = "brig";
    // The level is known now but has no saved record yet, and the lookup still gives null.
    EXPECT_FALSE(ships->GetRuntimeShipGridObjectData());

    database->Set("runtime_brig", R"({"runtimeGridObjects": [{"id": "deck", "typeId": "tile"},
        {"id": "sloop", "typeId": "ship"}, {"id": "brig", "typeId": "ship"}]})");
    ASSERT_TRUE(ships->GetRuntimeShipGridObjectData());
    // The first object of type "ship" is taken. A later one is ignored, even where its id equals
    // the level's.
    EXPECT_EQ(ships->GetRuntimeShipGridObjectData()->id, "sloop");
}

TEST_F(ShipTest, ARemovedFigureheadIsNoLongerOwned) {
    ship->AvailableFigureheads = {Piece("dragon", 0, 1), Piece("dragon", 0, 2)};
    ship->NewFigureheads = {Piece("dragon", 3, 2)};
    // An object of another type must change nothing, even when its id and unique id match an owned
    // figurehead.
    ships->CleanUpRemovedFigurehead(Object("dragon", "wood", 2));
    // The new entry was stored with level 3 and is found with level 0, so the level takes no part
    // in the match.
    EXPECT_TRUE(ships->IsNewFigurehead(Piece("dragon", 0, 2)));

    ships->CleanUpRemovedFigurehead(Object("dragon", "figurehead", 2));
    EXPECT_TRUE(ship->NewFigureheads.empty());
    // Only unique id 2 goes, from the new list and the owned list alike; the other dragon stays
    // owned.
    ASSERT_EQ(ship->AvailableFigureheads.size(), 1u);
    EXPECT_EQ(ship->AvailableFigureheads.at(0)->UniqueId, 1u);
}

TEST_F(ShipTest, UpgradeLinesShowTheStepFromTheLevelBelow) {
    crew->shipCrewSize = 5;
    // The line shows the difference between two levels, 2 - 1.5 = 0.5, added to the ship's present
    // speed.
    EXPECT_THAT(UpgradeLines("sails", 1), ElementsAre("10 10.5 0.5"));
    EXPECT_THAT(UpgradeLines("bowsprit", 1), ElementsAre("1000 1150 +150"));
    // Level 0 has none below it, so the step would be the full 2, but 5 + 2 passes the crew limit
    // of 6 and the line shows 1.
    EXPECT_THAT(UpgradeLines("back", 0), ElementsAre("5 6 +1"));
    // There is no row for level 2, so no lines come back.
    EXPECT_THAT(UpgradeLines("sails", 2), ElementsAre());
    EXPECT_EQ(UpgradeStatInfo({.isPercentage = true}, 25, 30).GetFormattedOldValue(), "25%");
}

TEST_F(ShipTest, RepairsRunEachSecondUntilFullEvenWhileTheGameClockStands) {
    Object("dock", "")->AddHpRegeneration({.hpPerSecond = 2.5f});
    Object("shed", "")->AddHpRegeneration({.hpPerSecond = 1});
    ship->CurrentHp = 990;
    ShipHpRegenerationSystem repairs;
    Slot<FrameLoop>().On(FramePhase::Update, this, [&] { repairs.Execute(); });
    // The repairs must go on with the game clock stopped, so they cannot depend on game time.
    GameTimeSystem::Stop();

    repairs.Initialize();
    StepFrames(FramesPerSecond - 1);
    // Initialize pays the first second at once: the rates add up to 2.5 + 1 = 3.5. One frame short
    // of a full second nothing more has come.
    EXPECT_EQ(ship->CurrentHp, 993.5f);
    EXPECT_EQ(RepairText(), "+3.5/sec");
    StepFrames(5);
    EXPECT_EQ(ship->CurrentHp, 997);
    StepFrames(FramesPerSecond + 5);
    // 997 + 3.5 would pass the maximum, so hp stops at 1000 and the rate text is cleared.
    EXPECT_EQ(ship->CurrentHp, 1000);
    EXPECT_EQ(RepairText(), "");

    ship->MaxHp = 800;
    // A lowered maximum cuts the current hp at the next step, without waiting for a full second.
    StepFrames();
    EXPECT_EQ(ship->CurrentHp, 800);
}

// Leaving the island takes its repairs away; the hull bar must not go on promising them at sea.
TEST_F(ShipTest, TheRepairRateShowsOnlyWhileSomethingMendsAHullBelowFull) {
    const Ref<GameEntity> dock = Object("dock", "");
    dock->AddHpRegeneration({.hpPerSecond = 5});
    ship->CurrentHp = ship->MaxHp;
    ShipHpRegenerationSystem repairs;
    Slot<FrameLoop>().On(FramePhase::Update, this, [&] { repairs.Execute(); });

    repairs.Initialize();
    EXPECT_EQ(RepairText(), "") << "over a whole hull";
    ship->CurrentHp = 500;
    // The few frames beyond a second make sure that a repair tick has passed, as the text is
    // expected to change by then.
    StepFrames(FramesPerSecond + 5);
    EXPECT_EQ(RepairText(), "+5.0/sec");

    // Taken before the source is removed, to show that no further repair follows.
    const float mended = ship->CurrentHp;
    dock->RemoveHpRegeneration();
    StepFrames(FramesPerSecond + 5);
    EXPECT_EQ(RepairText(), "") << "with nothing mending it";
    EXPECT_EQ(ship->CurrentHp, mended);
    // Starting again with nothing to repair the ship must not bring the text back.
    repairs.Initialize();
    EXPECT_EQ(RepairText(), "");
}

TEST_F(ShipTest, RepairsFollowTheRecordThatAReloadBrings) {
    Object("dock", "")->AddHpRegeneration({.hpPerSecond = 2});
    ShipHpRegenerationSystem repairs;
    repairs.Initialize();

    // The copy is made after the first repair, so both records start from 2 hp.
    const auto downloaded = MakeRef<RuntimeShipData>(*ship);
    Store("ship_data", downloaded);
    // Needed so that the service fetches the new record and lets go of the one it holds.
    ships->ClearCache();
    repairs.Initialize();
    // The second start repairs the downloaded record, 2 + 2 = 4, while the old one stays at 2.
    EXPECT_EQ(downloaded->CurrentHp, 4);
    EXPECT_EQ(ship->CurrentHp, 2);
}

}  // namespace
}  // namespace brinehold
