/*
 * Executes upgrades of ships, ship parts, equipment, generators and wonders, and follows them
 * through the show that presents the result. Such a show turns touch off, draws the upgraded piece
 * with the highlight camera beside a panel, and gives touch back when the continue button is
 * tapped; SitThroughTheShow walks through this and has to be called while a show is up. Afterwards
 * the tests compare the entities on the grid with the player's and the ship's records, since an
 * upgrade has to change both. Failed upgrades are checked the other way round: touch stays on, and
 * the old object and its records are as before.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/LevelGestureService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/equipment/ConfirmEquipmentUpgradeCommand.h"
#include "commands/logic/IGameServices.h"
#include "commands/upgrades/UpdateShipCommand.h"
#include "commands/upgrades/UpgradeScene.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipComponentData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "entities/Contexts.h"
#include "entities/GameMatcher.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Projection.h"
#include "platform/scene/Node.h"
#include "support/CommandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

// Evolving turns this gun into weapon_0_rarity_1.
constexpr char Gun[] = "weapon_0_rarity_0";

// Helpers for setting up a ship or a gun, for sitting through a show and for measuring where the
// pieces stand on its stage.
class UpgradeCommandsTest : public CommandTest {
protected:
    // Dragging is off during a show, so this also tells whether one is running.
    bool TouchIsOn() { return Get<LevelGestureService>().enableDrag; }

    /// The name of a badge or card over an object that stands on screen; empty while none does.
    std::string ShownBadge() {
        // A child may be an empty handle or carry no HUD_Object, and is then passed over. The
        // container counts as shown when its parents are active too, not just the container
        // itself. The first match ends the search.
        for (const Handle<Node>& child : Get<GUIService>().ContextHudLayer->Children()) {
            const Handle<HUD_Object> hud = child ? child->GetScript<HUD_Object>() : nullptr;
            if (hud && hud->Container && hud->Container->ActiveInHierarchy()) {
                return child->name;
            }
        }
        return "";
    }

    // Call it right after the command that starts the show: touch must be off already, before the
    // button has appeared. On return the show is over and touch is on again, so another upgrade
    // can follow.
    void SitThroughTheShow() {
        EXPECT_FALSE(TouchIsOn());
        player.WaitFor("continueButton");
        // A level that the building made is greeted over the show, and put away first.
        player.PutTheLevelUpsAway();
        // The stage stands behind the panel on its own: the badges of the island's objects would float over it.
        EXPECT_EQ(ShownBadge(), "");
        player.Tap("continueButton");
        EXPECT_TRUE(TouchIsOn());
    }

    /// The piece stands in the middle of its stage, on its rays, clear of the panel's board.
    void ExpectOnItsStage(const Ref<GameEntity>& piece, const std::string& panel) {
        // Checked before the wait, because the rays belong to the piece from the start of the
        // show.
        EXPECT_TRUE(piece->viewObject()->FindDescendant("highlight_rays_fx")) << "the piece stands on its rays";
        // Once the camera has made room for the panel.
        player.Wait(1);
        const Rect stage = player.RectOf(panel + "/stageFrame");
        const Rect board = player.RectOf(panel + "/upgradeAnimator");
        // The piece is measured through the highlight camera, which is the one that draws the
        // show, so that its rectangle can be compared with those of the panel.
        const Vector2 middle = HUD_Service::DrawnRect(*piece, *Get<CameraService>().HighlightCamera).Center();
        // The centre may be off by less than a tenth of the stage: on a stage 800 pixels wide, by
        // less than 80 to either side.
        EXPECT_LT(std::abs(middle.x - stage.Center().x), stage.width / 10) << "across";
        EXPECT_LT(std::abs(middle.y - stage.Center().y), stage.height / 10) << "up and down";
        EXPECT_LE(stage.XMax(), board.x) << "the stage and the board stand side by side";
    }

    /// What the pieces draw and the square their rays turn in stand whole in the stage's frame, the pieces in its
    /// middle, once the camera has settled.
    void ExpectWholeOnStage(const std::vector<Ref<GameEntity>>& pieces, const std::string& panel) {
        // Names the piece in a failure message, since this helper runs for several pieces and
        // window sizes.
        SCOPED_TRACE(pieces.front()->objectId());
        player.WaitFor(panel + "/continueButton");
        player.Wait(1);
        // Read after the wait above, because the camera moves to make room for the panel and
        // earlier measurements would be of a stage still in motion.
        const Camera& camera = *Get<CameraService>().HighlightCamera;
        const Rect stage = player.RectOf(panel + "/stageFrame");
        Rect drawn;
        Rect rays;
        for (const Ref<GameEntity>& piece : pieces) {
            const Rect each = UpgradeScene::DrawnRect({piece}, camera);
            // Joins the rectangles of the pieces. An empty one is left out on either side, so
            // neither the initial value nor a piece that draws nothing takes part in the union.
            drawn = drawn.IsEmpty() ? each : each.IsEmpty() ? drawn : drawn.Union(each);
            if (const Handle<Node> turning = piece->viewObject()->FindDescendant("highlight_rays_fx")) {
                // The orthographic size is half the height that the camera sees, so screen height
                // over twice that size gives the pixels per world unit. With a scale of 3, a
                // screen 1080 high and a size of 5, the side is 3 * 1080 / 10 = 324 pixels.
                const float side = turning->LossyScale().x * Screen::Size().y / (2 * camera.orthographicSize);
                const Vector2 middle = camera.GetProjection().ToScreen(turning->Position()).XY();
                // The square is built around the centre of the rays. If several pieces had rays,
                // the last one's would be the one compared.
                rays = {middle.x - side / 2, middle.y - side / 2, side, side};
            }
        }
        // An empty rectangle has no meaningful centre, so the checks below would say nothing. A
        // failed ASSERT leaves this helper, not the test that called it.
        ASSERT_FALSE(drawn.IsEmpty());
        EXPECT_FALSE(rays.IsEmpty()) << "it stands on its rays";
        EXPECT_LT(std::abs(drawn.Center().x - stage.Center().x), stage.width / 20) << "across";
        EXPECT_LT(std::abs(drawn.Center().y - stage.Center().y), stage.height / 20) << "up and down";
        EXPECT_TRUE(Within(drawn, stage)) << "the piece breaks out of its frame";
        EXPECT_TRUE(Within(rays, stage)) << "the rays spill past the frame";
        // Not lost in it either.
        EXPECT_GT(std::max(drawn.width / stage.width, drawn.height / stage.height), 0.4f);
    }

    /// To a pixel.
    static bool Within(const Rect& inner, const Rect& outer) {
        // One pixel of slack on each side absorbs rounding: a left edge at 99.5 passes against a
        // frame that begins at 100.
        return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.XMax() <= outer.XMax() + 1 &&
               inner.YMax() <= outer.YMax() + 1;
    }

    /// The one piece of its kind that stands on its rays.
    static Ref<GameEntity> OnRays(const std::string& objectId) {
        // Several pieces can share an id, as when evolved guns from earlier shows are still on the
        // grid; the rays tell which one is being shown. The view is checked first because a piece
        // may have none. Gives null when no piece matches.
        for (const Ref<GameEntity>& piece : Contexts::sharedInstance().game.GetEntities(GameMatcher::GridEquipment)) {
            if (piece->objectId() == objectId && piece->hasView() &&
                piece->viewObject()->FindDescendant("highlight_rays_fx")) {
                return piece;
            }
        }
        return nullptr;
    }

    // Upgrades the ship one level below, so the levels have to be built in order: level 2 runs
    // build_ship_2 on ship_1 and needs ship_1 to be there.
    void BuildShip(int level) {
        Execute("build_ship_" + std::to_string(level), Find("ship_" + std::to_string(level - 1)));
    }

    // Spawns a gun at the given level and has the grid take it up as the player's own, after which
    // the tests find it in the ship's AvailableEquipments.
    Ref<GameEntity> OwnedGun(int level) {
        const Ref<GameEntity> gun = Spawn(Gun, level);
        Grid().UpdateComponents({true, gun});
        return gun;
    }

    static Ref<GameEntity> Part(const std::string& objectId) {
        for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(GameMatcher::ShipPart)) {
            // A part that was replaced is disabled but may still be held by a test, so just
            // enabled parts count. Gives null when there is none.
            if (part->isEnabled() && part->objectId() == objectId) {
                return part;
            }
        }
        return nullptr;
    }

    // Takes the object off its cell before setting it on the first cell of the wanted type,
    // without a tween so that it is there at once. The level must have at least one such cell.
    void MoveTo(const Ref<GameEntity>& object, const std::string& cellType) {
        Grid().DeAttach(object);
        Grid().SetEntityOn(object, Grid().GetAllCellsWithTypeId(cellType).at(0), /*tweenToCell=*/false);
    }
};

TEST(UpgradeShipStatTest, AGainIsToldAsAPercentageOfWhatWasThereOrAsItStands) {
    struct Case {
        bool isPercentage;
        float oldValue;
        float newValue;
        const char* told;
    };
    // A plain gain is the difference, 150 - 100. As a percentage it is set against the old value:
    // 50 of 200 is 25%. From 3 to 4 is 33.3%, which is rounded up to 34%. With an old value of 0
    // there is nothing to divide by, and the gain of 5 is told as it is.
    for (const Case& gain : {Case{false, 100, 150, "+50"}, Case{true, 200, 250, "+25%"}, Case{true, 3, 4, "+34%"},
                             Case{true, 0, 5, "+5%"}}) {
        const UpdateShipCommand::UpgradeShipStat stat({.isPercentage = gain.isPercentage}, gain.oldValue,
                                                      gain.newValue);
        EXPECT_EQ(stat.GetFormattedValue(), gain.told) << gain.oldValue << " to " << gain.newValue;
    }
}

TEST_F(UpgradeCommandsTest, TheShipGrowsWithItsCargoAndGunsAboard) {
    const Ref<GameEntity> cargo = Find("wood_0");
    // The log goes on deck before the first upgrade and the gun before the second, so the log has
    // to survive two changes of ship.
    MoveTo(cargo, "ship");
    BuildShip(1);
    // The first ship comes without a show, so touch is on straight away and there is nothing to
    // sit through.
    EXPECT_TRUE(TouchIsOn());
    EXPECT_EQ(Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->shipLevel, 1);

    const Ref<GameEntity> gun = OwnedGun(0);
    MoveTo(gun, "extension");
    BuildShip(2);
    SitThroughTheShow();
    EXPECT_EQ(PlayerData()->currentShipLevelId, "ship_level_2");
    EXPECT_EQ(ShipData()->MaxHp, 240);
    // The record of the gun names the ship level it stands on and has to follow the ship to its
    // new one.
    EXPECT_EQ(ShipData()->ActiveEquipments.at(0)->LevelLocatedId, "ship_level_2");
    EXPECT_EQ(gun->grid().pivot->typeId(), "extension");
    EXPECT_TRUE(cargo->grid().pivot);
    EXPECT_TRUE(Find("ship_2")->viewObject()->ActiveSelf());
    // The ship is moved to another layer for the show and has to come back, or the island's camera
    // would not draw her as before.
    EXPECT_EQ(Find("ship_2")->viewObject()->Layer(), Layers::Default);
    player.WaitUntil("the badges back on the island", [&] { return !ShownBadge().empty(); });

    // After loading again there must be one ship and one gun, which shows that the save holds
    // neither the old ship nor a second copy of the gun.
    player.Restart();
    EXPECT_EQ(CountOf("ship_2"), 1);
    EXPECT_EQ(CountOf(Gun), 1);
}

TEST_F(UpgradeCommandsTest, TheGrownShipStandsOnItsBackdropBesideThePanel) {
    BuildShip(1);
    BuildShip(2);
    player.WaitFor("continueButton");
    player.Wait(0.5);
    // The backdrop is one colour along each row, so what differs from a row's first pixel on the left half, where the
    // panel leaves room, is the ship.
    const Bitmap frame = player.Capture();
    int sampled = 0;
    int ship = 0;
    // Samples the left half at every eighth row and column. A frame of 1920 by 1080 gives 135 rows
    // of 120 samples, 16200 in all, of which more than 810 must differ from the backdrop.
    for (int row = 0; row < frame.height; row += 8) {
        const Color backdrop = Bitmap::Unpack(frame.At(2, row));
        for (int column = 0; column < frame.width / 2; column += 8, ++sampled) {
            const Color pixel = Bitmap::Unpack(frame.At(column, row));
            // The differences of the three channels are added up, and small ones are let pass so
            // that slight variations within a row are not taken for the ship.
            if (std::abs(pixel.r - backdrop.r) + std::abs(pixel.g - backdrop.g) + std::abs(pixel.b - backdrop.b) >
                0.15f) {
                ++ship;
            }
        }
    }
    EXPECT_GT(ship, sampled / 20) << ship << " of " << sampled << " pixels show something over the backdrop";
    SitThroughTheShow();
}

// The level at which the panel begins is raised out of reach so that no show comes in between. The
// loot is then given out on a full grid.
TEST_F(UpgradeCommandsTest, GiftsThatFindNoRoomAreMailed) {
    Tables().GetGameConfig()->minShipLevelShowUpgradePanel = 9;
    Tables().GetLevelDetailsData("ship_level_1")->upgradeLoot = "crate_0_loot";
    FillGrid();
    BuildShip(1);
    const auto letter = PlayerData()->messages.back();
    EXPECT_EQ(letter->templateId, "updateShipReward");
    // How many gifts land on the grid depends on the room that the new ship offers, so the pieces
    // placed and the entries in the letter are added up; together nothing may be lost.
    EXPECT_EQ(CountOf("wood_1") + CountOf("wood_2") + static_cast<int>(letter->payload.size()), 3);
}

TEST_F(UpgradeCommandsTest, AGeneratorKeepsItsStockAndItsTimer) {
    const Ref<GameEntity> old = Spawn("rope_island_resource_generator_1");
    // Stock and timer are set to values that a fresh generator is unlikely to have, so that
    // finding them again means they were carried over.
    old->objectContainer().currentAmount = 2;
    old->timedCommand().remainingTime = 17;
    const Ref<GameEntity> cell = old->grid().pivot;
    Execute("upgrade_rope_island_resource_generator_1", old);

    // The old generator is replaced, so the new one is reached through the cell they share. It is
    // compared before the show lets time pass.
    const Ref<GameEntity> upgraded = cell->cell().occupant;
    EXPECT_EQ(upgraded->objectId(), "rope_island_resource_generator_2");
    EXPECT_EQ(upgraded->objectContainer().currentAmount, 2);
    EXPECT_EQ(upgraded->timedCommand().remainingTime, 17);
    SitThroughTheShow();
}

// The successor has an id that cannot be spawned, so the upgrade has to bring the old wonder back
// with its loot. The order list does not return to Completed but to CompleteReady.
TEST_F(UpgradeCommandsTest, AWonderComesBackWhenItsSuccessorCannotBeSpawned) {
    const Ref<GameEntity> wonder = Spawn("pierce_wonder_1");
    wonder->ReplaceLootHolder({.triggerLootId = "crate_0", .remainingLoot = {{.objectId = "sc", .amount = 7}}});
    wonder->orderList().currentState = OrderListState::Completed;
    Execute({.type = "UPGRADE_WONDER", .destroyTrigger = true, .output = "no_such_thing"}, wonder);

    EXPECT_EQ(reports.Take("no_such_thing"), 2);
    EXPECT_TRUE(TouchIsOn());
    // Looked up again by id, as the wonder that stands there now need not be the entity that the
    // command was given.
    EXPECT_EQ(Find("pierce_wonder_1")->lootHolder().remainingLoot.at(0).amount, 7);
    EXPECT_EQ(Find("pierce_wonder_1")->orderList().currentState, OrderListState::CompleteReady);
}

TEST_F(UpgradeCommandsTest, ALevelWithoutAShipOnItsDeckLeavesTheOldShipAsItIs) {
    const Ref<GameEntity> ship = Find("ship_0");
    const std::size_t deck = Grid().GetAllCellsWithTypeId("ship").size();
    // The first level does not exist, and the second is one whose deck has no ship. Both are
    // reported once and have to be turned down before anything is changed, even though
    // destroyTrigger is set.
    for (const char* level : {"no_such_level", "island_level_rev_0"}) {
        Execute({.type = "UPDATE_SHIP", .destroyTrigger = true, .output = level}, ship);
        EXPECT_EQ(reports.Take("UpdateShipCommand"), 1) << level;
    }
    EXPECT_TRUE(ship->isEnabled());
    // The same number of deck cells shows that the map was not exchanged for the other level's.
    EXPECT_EQ(Grid().GetAllCellsWithTypeId("ship").size(), deck);
    EXPECT_EQ(PlayerData()->currentShipLevelId, "ship_level_0");
    EXPECT_TRUE(TouchIsOn());
}

TEST_F(UpgradeCommandsTest, AShipLevelWithoutDetailsIsBuiltAndKeepsTheStatisticsItHad) {
    // The first ship's map under an id that the table of levels lacks.
    constexpr char Undetailed[] = "ship_level_1_undetailed";
    // The new id leads to the map data of ship_level_1, so the ship can be built while the lookup
    // of her level details finds nothing.
    Get<DatabaseService>().Set(Undetailed, Tables().GetDataPath("ship_level_1"));
    // With the panel out of reach and the statistics allowed from level 0, the gains are told as
    // floating text and not in a show.
    Tables().GetGameConfig()->minShipLevelShowUpgradePanel = 9;
    Tables().GetGameConfig()->minShipLevelShowUpgradeStats = 0;
    const int hp = ShipData()->MaxHp;
    Execute({.type = "UPDATE_SHIP", .destroyTrigger = true, .output = Undetailed}, Find("ship_0"));
    EXPECT_EQ(reports.Take("The ship level ship_level_1_undetailed has no level details"), 1);
    EXPECT_EQ(PlayerData()->currentShipLevelId, Undetailed);
    EXPECT_EQ(CountOf("ship_1"), 1);
    // The new maximum would come from the missing details, so the old one has to stay.
    EXPECT_EQ(ShipData()->MaxHp, hp);
    // The gains that can still be told without the details float up one by one.
    player.Wait(5);
    EXPECT_TRUE(TouchIsOn());
}

/// The level that the ship's record gives a part each time the story hears that a part was fitted.
class PartLevelsHeard : public IEventListener<Variant> {
public:
    // Takes a function and not the record itself, so that the record is fetched at the moment an
    // event arrives. Subscribes its own address, so the listener must stay where it is until its
    // destructor unsubscribes it.
    PartLevelsHeard(const std::string& partType, std::function<Ref<RuntimeShipData>()> ship)
        : partType(partType), ship(std::move(ship)) {
        EventDispatcherService<Variant>::Subscribe(this, TaskEvents::IdOf(TaskType::ReachShipPartLevel));
    }
    ~PartLevelsHeard() override { EventDispatcherService<Variant>::Unsubscribe(this); }

    void Receive(const std::string&, const Variant&) override {
        // A part that is not on record yet is noted as an empty level, which lets a test tell an
        // event that came too early from one that came in time.
        const Ref<RuntimeShipComponentData> part = ship()->ShipComponentForType(partType);
        levels.push_back(part ? part->level : "");
    }

    std::vector<std::string> levels;

private:
    std::string partType;
    std::function<Ref<RuntimeShipData>()> ship;
};

TEST_F(UpgradeCommandsTest, AShipPartMakesWayForItsNextLevelAndTheShipGainsItsBonus) {
    // Parts are fitted from the fourth ship on.
    BuildShip(1);
    BuildShip(2);
    SitThroughTheShow();
    BuildShip(3);
    SitThroughTheShow();
    const Ref<GameEntity> sails = Part("sail_ship_part_0");
    ASSERT_TRUE(sails);
    const float speed = ShipData()->MaxSpeed;
    // Created after the ships are built, so that the parts fitted along with them are not heard.
    const PartLevelsHeard heard("sails", [this] { return ShipData(); });
    Execute("upgrade_sails", sails);
    // The story hears of the new sails once they are on record, so a chapter that asks for them sees them.
    EXPECT_THAT(heard.levels, testing::Contains("1"));
    EXPECT_FALSE(sails->isEnabled());
    player.WaitFor("upgrade_equipment_panel");
    // The new sails are on the highlight layer during the show and back on the default one after
    // it.
    EXPECT_EQ(Part("sail_ship_part_1")->viewObject()->Layer(),
              Layers::NameToLayer(Constants::SORTING_LAYER_HIGHLIGHT_LAYER));
    SitThroughTheShow();
    EXPECT_EQ(Part("sail_ship_part_1")->viewObject()->Layer(), Layers::Default);
    EXPECT_GT(ShipData()->MaxSpeed, speed);
}

// The ship's fittings are entities apart from the hull, so moving the hull alone to the highlight
// layer would show her without them.
TEST_F(UpgradeCommandsTest, TheNewCutterIsShownWithTheMastAndBowThatStandOnHer) {
    BuildShip(1);
    BuildShip(2);
    SitThroughTheShow();
    BuildShip(3);
    player.WaitFor("upgrade_equipment_panel");
    // Her mast, bowsprit and cabin are objects of their own; only the highlight camera draws the show.
    const int highlight = Layers::NameToLayer(Constants::SORTING_LAYER_HIGHLIGHT_LAYER);
    for (const char* part : {"sail_ship_part_0", "bowsprit_ship_part_0", "back_ship_part_0"}) {
        // Part gives null for a fitting that was not made, and the next line would then read
        // through it.
        ASSERT_TRUE(Part(part)) << part;
        EXPECT_EQ(Part(part)->viewObject()->Layer(), highlight) << part;
    }
    SitThroughTheShow();
    EXPECT_EQ(Part("sail_ship_part_0")->viewObject()->Layer(), Layers::Default);
}

TEST_F(UpgradeCommandsTest, AGunLevelsUpToItsLimitAndThenEvolves) {
    // One level below the limit: beginning the evolution lifts the gun from 3 to 4 and puts its
    // order list into the evolution state, but it is still the same piece.
    const Ref<GameEntity> gun = OwnedGun(3);
    Execute("begin_evolution", gun);
    SitThroughTheShow();
    EXPECT_EQ(ShipData()->AvailableEquipments.at(0)->Level, 4);
    EXPECT_TRUE(gun->gridEquipment().IsEvolving);
    EXPECT_EQ(gun->orderList().currentState, OrderListState::Evolution);

    Execute("evolve_equipment", gun);
    player.WaitFor("evolve_equipment_panel/continueButton");
    ExpectOnItsStage(Find("weapon_0_rarity_1"), "evolve_equipment_panel");
    SitThroughTheShow();
    EXPECT_FALSE(Find("weapon_0_rarity_1")->viewObject()->FindDescendant("highlight_rays_fx"))
        << "the rays go with the show";
    // The evolved piece takes over the place in the records: there is still one entry, now with
    // the new unique id, and the level of 4 is kept.
    ASSERT_EQ(ShipData()->AvailableEquipments.size(), 1u);
    EXPECT_EQ(ShipData()->AvailableEquipments.front()->UniqueId, Find("weapon_0_rarity_1")->uniqueId());
    EXPECT_EQ(Find("weapon_0_rarity_1")->gridEquipment().Level, 4);
}

// A gun that levels up, the piece that it evolves into and the grown ship, with her mast and bowsprit, each stand whole
// in the middle of the frame of their stage, on their rays, whatever the window's shape.
TEST_F(UpgradeCommandsTest, WhatAShowShowsStandsWholeInTheMiddleOfItsStageAtEveryWindowSize) {
    BuildShip(1);
    // A ship can be built once on the way up, so each window size takes the next one: 2, 3, 4 and
    // 5.
    int ship = 2;
    for (const auto& [width, height] :
         {std::pair(1920, 1080), std::pair(1024, 768), std::pair(2400, 1080), std::pair(1280, 720)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        // Gives the layout time to settle at the new size before anything is measured.
        player.Wait(0.5);

        const Ref<GameEntity> gun = OwnedGun(2);
        Get<IGameServices>().CommandService().ExecuteCommand(ConfirmEquipmentUpgradeCommand(gun, /*useHc=*/false));
        ExpectWholeOnStage({gun}, "upgrade_equipment_panel");
        SitThroughTheShow();

        // A second gun, already at level 4, evolves directly, so this show does not depend on the
        // one before.
        Execute("evolve_equipment", OwnedGun(4));
        player.WaitFor("evolve_equipment_panel/continueButton");
        // Pieces that evolved in earlier rounds have the same id, so a search by id alone could
        // find the wrong one.
        const Ref<GameEntity> evolved = OnRays("weapon_0_rarity_1");
        ASSERT_TRUE(evolved);
        ExpectWholeOnStage({evolved}, "evolve_equipment_panel");
        SitThroughTheShow();

        BuildShip(ship);
        // Her fittings are made as she is shown.
        player.WaitFor("upgrade_equipment_panel/continueButton");
        ExpectWholeOnStage(UpgradeScene::ShipAndParts(Find("ship_" + std::to_string(ship))), "upgrade_equipment_panel");
        SitThroughTheShow();
        ++ship;
    }
    // The screen is shared beyond this test, so its size is put back for those that follow.
    Screen::Resize(1920, 1080);
}

// Evolution fails in two ways, first for want of an output and then because the output is not a
// piece of equipment. Both are reported once.
TEST_F(UpgradeCommandsTest, AFailedEvolutionCostsThePlayerNothing) {
    const Ref<GameEntity> gun = OwnedGun(4);
    const std::uint64_t uniqueId = gun->uniqueId();
    Tables().GetEquipmentData(Gun)->evolutionOutput = "";
    Execute("evolve_equipment", gun);
    EXPECT_EQ(reports.Take("no evolution output"), 1);
    ASSERT_TRUE(gun->isEnabled());

    Tables().GetEquipmentData(Gun)->evolutionOutput = "iron_3";
    Execute("evolve_equipment", gun);
    EXPECT_EQ(reports.Take("did NOT have grid equipment"), 1);
    EXPECT_TRUE(TouchIsOn());
    // The iron must not stay behind on the grid as a leftover of the failed attempt.
    EXPECT_EQ(CountOf("iron_3"), 0);
    // The gun is looked up again by id, and its unique id, its level and the single entry in the
    // ship's records show that the player still owns the same one.
    EXPECT_EQ(Find(Gun)->uniqueId(), uniqueId);
    EXPECT_EQ(Find(Gun)->gridEquipment().Level, 4);
    EXPECT_EQ(ShipData()->AvailableEquipments.size(), 1u);
}

TEST_F(UpgradeCommandsTest, AConfirmedUpgradeShowsThePieceOnItsRaysAndLeavesItsLevelToTheLogic) {
    const Ref<GameEntity> gun = OwnedGun(2);
    // Executed directly, the command only presents the upgrade. The level on the entity and the
    // one on record both stay at 2 after the show; raising them is left to the logic.
    Get<IGameServices>().CommandService().ExecuteCommand(ConfirmEquipmentUpgradeCommand(gun, /*useHc=*/false));
    player.WaitFor("continueButton");
    ExpectOnItsStage(gun, "upgrade_equipment_panel");
    SitThroughTheShow();
    EXPECT_FALSE(gun->viewObject()->FindDescendant("highlight_rays_fx")) << "the rays go with the show";
    EXPECT_EQ(gun->gridEquipment().Level, 2);
    EXPECT_EQ(ShipData()->AvailableEquipments.at(0)->Level, 2);
}

}  // namespace
}  // namespace brinehold
