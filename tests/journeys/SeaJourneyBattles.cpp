#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/hud/HUD_Service.h"
#include "entities/hud/KeepClear.h"
#include "island/grid/SceneSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Ray.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/battle/FortMarker.h"
#include "sea_ui/battle/SeeThroughOverShips.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/markers/IslandHUD.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pirate_levelUp_dialog.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"
#include "ui/player_level/PirateLevelUpViewPresenter.h"

namespace brinehold {
namespace {

constexpr char Shallows[] = "zone_level_0_rev";
constexpr char BrineSea[] = "zone_level_1_rev";
constexpr char PierceStronghold[] = "zone_stronghold_type_pierce";
constexpr char RespawnPanel[] = "player_ship_respawn_panel";

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// The castaway's fights at sea, and the screens around them.
class SeaJourneyBattles : public IslandTest {
protected:
    /// Puts the window back to its usual size on leaving the scope, however the test leaves it.
    struct UsualWindowOnExit {
        UsualWindowOnExit() = default;
        UsualWindowOnExit(const UsualWindowOnExit&) = delete;
        UsualWindowOnExit& operator=(const UsualWindowOnExit&) = delete;
        ~UsualWindowOnExit() { Screen::Resize(1920, 1080); }
    };

    /// Saves the screen as `name`.png in the folder that BATTLE_SHOTS names, when it names one.
    void ShotIfAsked(const std::string& name) {
        if (const char* folder = std::getenv("BATTLE_SHOTS")) {
            player.Shot(std::string(folder) + "/" + name + ".png");
        }
    }

    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }
    Ref<RuntimeShipData> ShipRecord() { return Get<RuntimeShipDataService>().GetRuntimeShipData(); }
    RuntimeCurrencyDataService& Purse() { return Get<RuntimeCurrencyDataService>(); }

    /// On the Brine Sea, a stronghold's card opened from the chart, as for a hold that the ship has stormed before.
    void OpenTheCardOf(const char* hold) {
        GoTo(BrineSea);
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
        PlayerData()->playedStrongholdDifficulties.try_emplace(hold);
        Get<GUIService>()
            .OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER)
            ->SetData(hold, 0, false, Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
    }

    /// At level 4 on the Brine Sea, Harpoon Hold's first stage attacked from the chart's card, its card kept from
    /// opening by itself as the ship lies by.
    void AttackHarpoonHoldsOuterWall() {
        Config()->islandAutoEntranceTime = 1e6F;
        Progress()->pirateLevel = 4;
        OpenTheCardOf(PierceStronghold);
        player.Tap("attackButton");
    }

    /// The foes of a battle still afloat.
    static std::vector<Ref<GameEntity>> FoesAfloat() {
        std::vector<Ref<GameEntity>> found;
        for (const Ref<GameEntity>& foe : Contexts::sharedInstance().game.GetEntities(
                 GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats))) {
            if (foe->isEnabled() && foe->hasView() && foe->zoneObjectStats().Hp > 0) {
                found.push_back(foe);
            }
        }
        return found;
    }

    /// A second at the helm, as a plain captain steers: towards the nearest foe, and round it once within reach of
    /// the guns. With no foe or no ship, the second passes.
    void SteerAtTheNearestFoe() {
        Ref<GameEntity> nearest;
        for (const Ref<GameEntity>& foe : FoesAfloat()) {
            if (Ship() && (!nearest || FlatDistance(foe->position(), Ship()->position()) <
                                           FlatDistance(nearest->position(), Ship()->position()))) {
                nearest = foe;
            }
        }
        if (!nearest) {
            player.Wait(1);
            return;
        }
        const Camera& camera = *Get<CameraService>().activeCamera();
        const float distance = FlatDistance(nearest->position(), Ship()->position());
        const Vector3 from = camera.WorldToScreenPoint(Ship()->position());
        const Vector3 to = camera.WorldToScreenPoint(nearest->position());
        const float length = std::max(1.0F, std::hypot(to.x - from.x, to.y - from.y));
        const Vector2 way{(to.x - from.x) / length, (to.y - from.y) / length};
        const Vector2 push = distance > 6 ? way : distance < 3 ? Vector2{-way.x, -way.y} : Vector2{-way.y, way.x};
        const Vector2 thumb{Screen::Width() / 2.0F, Screen::Height() / 2.0F + 100};
        player.Drag(thumb, Vector2{thumb.x + push.x * 300, thumb.y + push.y * 300}, 1);
    }

    void SailOut() {
        GoTo(Shallows);
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    }

    /// The first stronghold of the Brine Sea, once the sea has drawn it.
    /// The ship comes up alongside Harpoon Hold, and its card opens by itself as she lies by.
    void ComeAlongsideTheHold() {
        const Ref<GameEntity> stronghold = TheStronghold();
        Config()->islandAutoEntranceTime = 1.5F;
        Ship()->SetPosition(stronghold->position() + Vector3{2, 0, 2});
        player.WaitFor("stronghold_enter_panel/attackButton", 5);
    }

    /// Sails up to the stronghold of the Brine Sea's first area, wins its first stage and comes back to the sea.
    void WinTheStrongholdsFirstStageAndComeBack() {
        OpenTheBrineSeasFirstArea();
        player.Tap("zone_map_panel/closeButton");
        const Ref<GameEntity> stronghold = TheStronghold();
        Ship()->SetPosition(stronghold->position() + Vector3{2, 0, 2});
        player.Tap("stronghold_hud/visitButton");
        player.Tap("stronghold_enter_panel/attackButton");
        player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
        SinkEveryFoe();
        TakeTheSpoils();
        player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == BrineSea && Ship(); });
    }

    Ref<GameEntity> TheStronghold() {
        Ref<GameEntity> stronghold;
        player.WaitUntil("the stronghold", [&] {
            const auto found = Get<SceneSystem>().GetAllEntitiesWithObjectId(PierceStronghold);
            stronghold = found.empty() ? nullptr : found.front();
            return stronghold && stronghold->hasView();
        });
        return stronghold;
    }

    struct Spill {
        Vector3 middle;
        std::vector<Ref<GameEntity>> posts;
        std::vector<Ref<GameEntity>> crates;
    };
    /// The Shallows' two raiders sunk by their posts, as the player found them: one wreck ahead of the ship, one
    /// abeam, each a little way from its post, with the hold full, so that each spilled crate wears a "Hold full"
    /// balloon beside the posts' countdowns. The ship lies in the middle, and the wrecks have gone down.
    Spill SpillTwoCratesIntoAFullHold() {
        SailOut();
        Spill spill;
        for (const char* id : {"zone_post_bully_0", "zone_post_bully_1"}) {
            spill.posts.push_back(Get<SceneSystem>().GetEntityWithObjectId(id));
            EXPECT_TRUE(spill.posts.back()) << id;
        }
        std::vector<Ref<GameEntity>> raiders;
        player.WaitUntil("the posts' raiders", [&] {
            raiders = Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully");
            return raiders.size() == spill.posts.size() &&
                   std::ranges::all_of(raiders, [](const Ref<GameEntity>& each) { return each->hasZoneObjectStats(); });
        });
        spill.middle = (spill.posts.at(0)->position() + spill.posts.at(1)->position()) * 0.5F;
        const std::vector<Vector3> wrecks = {spill.middle + Vector3{0, 0, 5.2F},
                                             spill.middle + Vector3{-5.6F, 0, 0.6F}};
        for (std::size_t i = 0; i < spill.posts.size(); ++i) {
            spill.posts.at(i)->SetPosition(wrecks.at(i) + Vector3{-2.2F, 0, -2.4F});
            raiders.at(i)->SetPosition(wrecks.at(i));
            raiders.at(i)->zoneObjectStats().Hp = 0;
        }
        ShipRecord()->AvailableCellsCount = 0;
        Ship()->SetPosition(spill.middle);
        player.WaitUntil("both crates", [&] {
            spill.crates.clear();
            for (const Ref<GameEntity>& floating : Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate")) {
                if (floating->hasView() && FlatDistance(floating->position(), spill.middle) < 7) {
                    spill.crates.push_back(floating);
                }
            }
            return spill.crates.size() == 2;
        });
        player.Wait(2);
        return spill;
    }

    void SinkTheShip() {
        Ship()->zoneObjectStats().Hp = 0;
        player.WaitUntil("the wreck screen", [&] { return IsOpen(RespawnPanel); });
    }
};

TEST_F(SeaJourneyBattles, ASunkShipFightsOnFreeThenForGoldUntilTheCrewHasHadEnough) {
    SailOut();
    const Ref<GameConfig> config = Config();
    SinkTheShip();
    EXPECT_TRUE(player.Sees("freeRespawnContainer"));
    EXPECT_FALSE(player.Sees("priceTextContainer"));
    const int gold = Purse().GetRuntimeCurrencyData()->softCurrency;
    player.Tap("keepFightingButton");
    player.WaitUntil("the ship afloat again", [&] { return Ship() && !Ship()->isDestroyZoneEntity(); });
    EXPECT_FALSE(IsOpen(RespawnPanel));
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "zone_ui_state");
    EXPECT_EQ(Purse().GetRuntimeCurrencyData()->softCurrency, gold);
    EXPECT_FLOAT_EQ(ShipRecord()->CurrentHp, Get<RuntimeShipDataService>().GetShipMaxBoostedHp());

    // An older pirate pays by the size of the ship.
    Progress()->pirateLevel = config->enableShipRespawnSCCostShipLevel;
    Progress()->shipLevel = 4;
    const int cost = config->shipRespawnBaseSCCost * 4;
    Purse().GainSC(cost);
    const int before = Purse().GetRuntimeCurrencyData()->softCurrency;
    SinkTheShip();
    EXPECT_TRUE(player.Sees("priceTextContainer"));
    EXPECT_EQ(player.TextOf("keepFightingCostTextMesh"), std::to_string(cost));
    player.Tap("keepFightingButton");
    player.WaitUntil("the ship afloat again", [&] { return Ship() && !Ship()->isDestroyZoneEntity(); });
    EXPECT_EQ(Purse().GetRuntimeCurrencyData()->softCurrency, before - cost);

    // Without the gold the shop's notice comes, and the wreck screen waits behind it.
    Purse().SpendSC(Purse().GetRuntimeCurrencyData()->softCurrency);
    SinkTheShip();
    player.Tap("keepFightingButton");
    player.WaitUntil("the notice", [&] { return IsOpen("out_of_gold_panel"); });
    EXPECT_TRUE(IsOpen(RespawnPanel));
    EXPECT_EQ(PlayerData()->deathCounter, 3);
}

// After "Keep fighting" the camera followed the wreck and stayed where she had gone down, while the ship that fought
// on sailed off the screen, her island's Land button and all.
TEST_F(SeaJourneyBattles, AfterASinkingTheCameraFollowsTheShipThatFightsOn) {
    SailOut();
    SinkTheShip();
    player.Tap("keepFightingButton");
    player.WaitUntil("the ship afloat again", [&] { return Ship() && !Ship()->isDestroyZoneEntity(); });
    const Vector3 offset = Config()->cartCameraPosOffset;
    Ship()->SetPosition(Ship()->position() + Vector3(25, 0, 0));
    player.WaitUntil(
        "the camera over the ship",
        [&] { return FlatDistance(Get<CameraService>().position(), Ship()->position() + offset) < 0.5F; }, 5);
}

TEST_F(SeaJourneyBattles, AfterTooManySinkingsOnlyTheWayHomeIsLeftAndTheShipArrivesBattered) {
    SailOut();
    PlayerData()->deathCounter = Config()->amountOfRespawnsAvailableAfterDyingInZone;
    PlayerData()->currentIslandLevelId = "island_level_rev_13";
    SinkTheShip();
    EXPECT_TRUE(player.Sees("noRespawnContainer"));
    EXPECT_FALSE(player.Sees("keepFightingButton"));

    // Parrot Mountain was never visited, so home is the camp.
    player.Tap("returnToIslandButton");
    player.WaitUntil("home", [&] { return PlayerData()->currentLevelId == "camp_island_level"; });
    player.WaitUntil("the repairs", [&] {
        return ShipRecord()->CurrentHp == 0.15F * Get<RuntimeShipDataService>().GetShipMaxBoostedHp();
    });
}

// The way back from a sinking leads to the island last put out from, once it was landed on; the button had said "Sail
// home" even when that was the tavern.
TEST_F(SeaJourneyBattles, TheWayBackFromASinkingNamesTheIslandItLeadsTo) {
    struct Case {
        const char* lastIsland;
        bool visited;
        const char* label;
        const char* destination;
    };
    for (const Case& test : {Case{"tavern_level_2", true, "Sail to The Salty Dog", "tavern_level_2"},
                             Case{"island_level_rev_13", false, "Sail to Brinehold", "camp_island_level"}}) {
        SCOPED_TRACE(test.lastIsland);
        SailOut();
        PlayerData()->currentIslandLevelId = test.lastIsland;
        if (test.visited) {
            Progress()->visitedIslands.emplace_back(test.lastIsland);
        }
        SinkTheShip();
        EXPECT_EQ(player.TextOf("returnToIslandButton"), test.label);
        player.Tap("returnToIslandButton");
        player.WaitUntil("ashore", [&] { return PlayerData()->currentLevelId == test.destination; });
    }
}

TEST_F(SeaJourneyBattles, ARaiderWearsItsBarUntilTheShipsGunSinksItAndItsCrateComesOnBoard) {
    SailOut();
    Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_1_rarity_0_tutorial", 0}}, 1, 1, true);
    const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "",
                                                                         Ship()->position() + Vector3{3, 0, 3}, true);
    raider->aIFighter().spawnPos = raider->position();
    player.WaitUntil("its bar", [&] { return player.Sees("enemy_ship_hud/Container/barView"); });
    // The player's own bar has a gauge for the gun.
    player.WaitFor("ship_hud/Container/reloadSlotParent/template_reload_slot_component");
    player.WaitUntil("the raider sinks", [&] { return raider->isDestroyZoneEntity() || !raider->isEnabled(); });

    // What it leaves floats where it sank, and the ship takes it on board as it comes alongside.
    Ref<GameEntity> crate;
    player.WaitUntil("its crate", [&] {
        for (const Ref<GameEntity>& floating : Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate")) {
            if (floating->hasView() && FlatDistance(floating->position(), raider->position()) < 3) {
                crate = floating;
            }
        }
        return static_cast<bool>(crate);
    });
    // What a sunk ship spills is the player's, and is saved with the zone.
    EXPECT_TRUE(crate->isPersistZoneObject());
    // Close by, it offers itself to a tap.
    Ship()->SetPosition(crate->position() + Vector3{4, 0, 0});
    player.WaitFor("tap_nearby_ship_hud/tapContainer");
    Ship()->SetPosition(crate->position() + Vector3{0.5F, 0, 0});
    player.WaitUntil("the crate on board", [&] { return !crate->hasView() || !crate->isEnabled(); });
}

// A crate that a full hold refused said "clear the deck"; the player moored to do so, sailed back, and the crate was
// gone: what a sunk ship spilled was never saved with the sea, so leaving the sea lost it.
TEST_F(SeaJourneyBattles, ARaidersCrateThatTheHoldRefusedWaitsWhileTheDeckIsCleared) {
    SailOut();
    const Vector3 wreck = Ship()->position() + Vector3{3, 0, 3};
    const Ref<GameEntity> raider =
        Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "", wreck, true);
    raider->aIFighter().spawnPos = raider->position();
    const auto cratesNearTheWreck = [&] {
        std::vector<Ref<GameEntity>> found;
        for (const Ref<GameEntity>& floating : Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate")) {
            if (floating->hasView() && floating->isEnabled() && FlatDistance(floating->position(), wreck) < 4) {
                found.push_back(floating);
            }
        }
        return found;
    };
    player.WaitUntil("its bar", [&] { return player.Sees("enemy_ship_hud/Container/barView"); });
    raider->zoneObjectStats().Hp = 0;
    player.WaitUntil("its crate", [&] { return !cratesNearTheWreck().empty(); });
    ShipRecord()->AvailableCellsCount = 0;
    player.WaitFor("tap_nearby_ship_hud/noSpaceContainer");
    // The refusal says what makes room, and that the crate will wait for it.
    EXPECT_TRUE(player.Sees(Target::Text("Hold full: moor and clear the deck")));
    EXPECT_TRUE(player.Sees(Target::Text("It waits here for you")));

    player.Tap("zone_hud/anchorButton");
    player.WaitUntil("moored", [&] { return PlayerData()->currentLevelId == PlayerData()->currentShipLevelId; });
    player.Wait(1);
    ShipRecord()->AvailableCellsCount = 2;
    player.Tap("goto_zone");
    player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == Shallows && Ship(); });
    player.Wait(1);
    const std::vector<Ref<GameEntity>> waiting = cratesNearTheWreck();
    ASSERT_EQ(waiting.size(), 1U);
    Ship()->SetPosition(waiting.front()->position() + Vector3{0.5F, 0, 0});
    player.WaitUntil("the crate on board",
                     [&] { return !waiting.front()->hasView() || !waiting.front()->isEnabled(); });
}

// In Harpoon Hold's Outer Wall a raider's crate said "Hold full" and that it waited; the stage's waters were left after
// the win, and the crate was in neither the spoils nor the mail.
TEST_F(SeaJourneyBattles, ACrateThatTheHoldRefusedInAStageComesHomeWithTheSpoils) {
    ASSERT_NO_FATAL_FAILURE(AttackHarpoonHoldsOuterWall());
    player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
    Ship()->zoneObjectStats().Hp = 1e6F;
    const auto foes = Contexts::sharedInstance().game.GetEntities(
        GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats));
    const auto raider = std::ranges::find_if(foes, [](const Ref<GameEntity>& foe) { return !foe->isStronghold(); });
    ASSERT_NE(raider, foes.end());
    const Vector3 wreck = Ship()->position() + Vector3{3, 0, 3};
    (*raider)->SetPosition(wreck);
    ShipRecord()->AvailableCellsCount = 0;
    (*raider)->zoneObjectStats().Hp = 0;
    player.WaitFor("tap_nearby_ship_hud/noSpaceContainer");
    // Nobody moors in a fight, and the crate does not wait in waters that are left when it ends: the balloon says
    // what does happen.
    EXPECT_TRUE(player.Sees(Target::Text("Hold full")));
    EXPECT_FALSE(player.Sees(Target::Text("Hold full: moor and clear the deck")));
    EXPECT_FALSE(player.Sees(Target::Text("It waits here for you")));
    EXPECT_TRUE(player.Sees(Target::Text("Win, and it comes with the spoils")));
    if (const char* shots = std::getenv("BATTLE_SHOTS")) {
        Screen::Resize(1280, 720);
        player.Wait(0.5);
        player.Shot(std::string(shots) + "/stage_crate.png");
        Screen::Resize(1920, 1080);
    }

    SinkEveryFoe();
    player.WaitUntil("the spoils", [&] { return IsOpen("skirmish_win_panel"); });
    const auto& spoils = Get<GUIService>().GetPanelView<SkirmishWinViewPresenter>("skirmish_win_panel")->Rewards();
    EXPECT_EQ(std::ranges::count_if(spoils, [](const Loot& loot) { return loot.objectId == "resource_crate"; }), 1);
    player.DoubleTap("victoryBannerSceneObject");
    player.WaitFor("summarySceneObject");
    player.DoubleTap("summarySceneObject");
    player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == BrineSea && Ship(); });
    int mailed = 0;
    for (const Ref<RuntimePlayerMessageData>& letter : PlayerData()->messages) {
        for (const RuntimePlayerMessagePayloadData& line : letter->payload) {
            mailed += line.gridObjectId == "resource_crate" ? line.quantity : 0;
        }
    }
    EXPECT_EQ(mailed, 1);
}

// Each raider of the Shallows sank by its post, and its crate lay between the post's countdown and its own "Hold full",
// hidden; the upper note lay on the counters along the top.
TEST_F(SeaJourneyBattles, TheNotesOverCratesAndPostsKeepOffEachOtherTheCratesAndTheBars) {
    const Spill spill = SpillTwoCratesIntoAFullHold();
    const Vector3 middle = spill.middle;
    const std::vector<Ref<GameEntity>>& posts = spill.posts;
    const std::vector<Ref<GameEntity>>& crates = spill.crates;
    const HUD_Service& huds = Get<HUD_Service>();
    const Camera& camera = *Get<CameraService>().activeCamera();
    const auto noteOf = [&](const Ref<GameEntity>& owner, const char* part) {
        const Handle<HUD_Object> hud = huds.GetHUD(owner);
        if (!hud || !huds.IsShown(owner)) {
            return Rect{};
        }
        const Handle<Node> node = part ? hud->GetNode().FindDescendant(part) : Handle<Node>(hud->Container.Get());
        return node && node->ActiveInHierarchy() ? Widgets::OutlineOf(*node).drawn : Rect{};
    };
    const std::vector<Rect> bars = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
    int checked = 0;
    for (int frame = 0; frame < 90 && checked < 20; ++frame) {
        player.Step();
        Ship()->SetPosition(middle);
        std::vector<Rect> notes;
        // A crate's balloon points its tail at it, which may touch it: of its own crate, its bubble keeps off.
        std::vector<Rect> bubbles;
        for (const Ref<GameEntity>& crate : crates) {
            notes.push_back(noteOf(crate, "noSpaceContainer"));
            const Handle<HUD_Object> hud = huds.GetHUD(crate);
            const Handle<Node> bubble = hud ? hud->GetNode().FindDescendant("noSpaceContainer") : Handle<Node>();
            bubbles.push_back(bubble ? bubble->GetScript<RectTransform>()->WorldRect() : Rect{});
        }
        for (const Ref<GameEntity>& post : posts) {
            notes.push_back(noteOf(post, nullptr));
        }
        notes.push_back(noteOf(Ship(), nullptr));
        if (std::ranges::any_of(notes, &Rect::IsEmpty)) {
            continue;
        }
        ++checked;
        if (checked == 20) {
            ShotIfAsked("crates_and_posts");
        }
        for (std::size_t i = 0; i < notes.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(notes.at(i).Overlaps(notes.at(j))) << "notes " << i << ", " << j << ", frame " << frame;
            }
            for (std::size_t crate = 0; crate < crates.size(); ++crate) {
                const Rect& note = crate == i ? bubbles.at(i) : notes.at(i);
                EXPECT_FALSE(note.Overlaps(HUD_Service::DrawnRect(*crates.at(crate), camera)))
                    << "note " << i << " on crate " << crate << ", frame " << frame;
            }
            for (const Rect& bar : bars) {
                EXPECT_FALSE(notes.at(i).Overlaps(bar))
                    << "note " << i << " on a bar at " << bar.x << ", " << bar.y << ", frame " << frame;
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(checked, 0) << "no frame with both crates' and both posts' notes shown";
}

// A "Hold full" balloon that stepped aside, off a countdown or the ship's label, still pointed its tail straight down
// from its middle, at the sea beside its crate rather than at the crate.
TEST_F(SeaJourneyBattles, ABalloonMovedOffItsCratePointsItsTailAtItFromTheEdgeThatFacesIt) {
    const Spill spill = SpillTwoCratesIntoAFullHold();
    const HUD_Service& huds = Get<HUD_Service>();
    const Camera& camera = *Get<CameraService>().activeCamera();
    int moved = 0;
    for (int frame = 0; frame < 60 && !HasFailure(); ++frame) {
        player.Step();
        Ship()->SetPosition(spill.middle);
        for (const Ref<GameEntity>& crate : spill.crates) {
            const Handle<HUD_Object> hud = huds.GetHUD(crate);
            const Handle<Node> bubble = hud ? hud->GetNode().FindDescendant("noSpaceContainer") : Handle<Node>();
            if (!bubble || !huds.IsShown(crate) || !bubble->ActiveInHierarchy()) {
                continue;
            }
            const Vector2 crateAt = camera.WorldToScreenPoint(hud->Pivot()).XY();
            if (Vector2::Distance(hud->GetNode().Position().XY(), crateAt) < 1) {
                continue;
            }
            ++moved;
            if (moved == 1) {
                ShotIfAsked("balloon_tail");
            }
            const Rect drawn = bubble->GetScript<RectTransform>()->WorldRect();
            const Handle<Node> tail = bubble->FindDescendant("bubbleTail");
            ASSERT_TRUE(tail && tail->ActiveInHierarchy());
            const Vector2 tip = tail->GetScript<RectTransform>()->WorldRect().Center();
            // The edge that the tail stands out from, and how far the crate lies beyond it.
            Vector2 edgeMiddle;
            float beyond = 0;
            if (tip.y < drawn.y) {
                edgeMiddle = {drawn.Center().x, drawn.y};
                beyond = drawn.y - crateAt.y;
            } else if (tip.y > drawn.YMax()) {
                edgeMiddle = {drawn.Center().x, drawn.YMax()};
                beyond = crateAt.y - drawn.YMax();
            } else if (tip.x < drawn.x) {
                edgeMiddle = {drawn.x, drawn.Center().y};
                beyond = drawn.x - crateAt.x;
            } else {
                edgeMiddle = {drawn.XMax(), drawn.Center().y};
                beyond = crateAt.x - drawn.XMax();
            }
            EXPECT_GT(beyond, 0) << "the tail stands out from an edge that turns away from the crate, frame " << frame;
            EXPECT_LE(Vector2::Distance(tip, crateAt), Vector2::Distance(edgeMiddle, crateAt) + 1)
                << "the tail keeps to the middle of its edge rather than coming towards the crate, frame " << frame;
        }
    }
    EXPECT_GT(moved, 0) << "no balloon was moved off its crate";
}

// After the raid two "Raider sails again" balloons stood mid-screen where the raiders had sunk, one right over the
// ship that had sunk them: only her stern showed. A countdown at sea keeps off the player's ship and her plate.
TEST_F(SeaJourneyBattles, ACountdownWhereRaidersSankKeepsOffTheShipLyingThereAndHerPlate) {
    SailOut();
    const HUD_Service& huds = Get<HUD_Service>();
    const Camera& camera = *Get<CameraService>().activeCamera();
    std::vector<Ref<GameEntity>> posts;
    for (const char* id : {"zone_post_bully_0", "zone_post_bully_1"}) {
        posts.push_back(Get<SceneSystem>().GetEntityWithObjectId(id));
        ASSERT_TRUE(posts.back()) << id;
    }
    std::vector<Ref<GameEntity>> raiders;
    player.WaitUntil("the posts' raiders", [&] {
        raiders = Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully");
        return raiders.size() == posts.size() &&
               std::ranges::all_of(raiders, [](const Ref<GameEntity>& each) { return each->hasZoneObjectStats(); });
    });
    for (const Ref<GameEntity>& raider : raiders) {
        raider->zoneObjectStats().Hp = 0;
    }
    const auto shownRect = [&](const Ref<GameEntity>& owner) {
        const Handle<HUD_Object> hud = huds.GetHUD(owner);
        return hud && huds.IsShown(owner) ? Widgets::OutlineOf(*hud->Container).drawn : Rect{};
    };
    // The ship lies on each post in turn, and a little way to either side of it, as she does when the fight ends.
    const std::vector<Vector3> offsets = {{0, 0, 0}, {0.8F, 0, 0.4F}, {-0.8F, 0, -0.6F}, {0, 0, 1.2F}};
    int checked = 0;
    const UsualWindowOnExit usualWindow;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        for (const Ref<GameEntity>& post : posts) {
            for (const Vector3 offset : offsets) {
                const Vector3 at = post->position() + offset;
                Ship()->SetPosition(at);
                player.Wait(0.6F);
                for (int frame = 0; frame < 10; ++frame) {
                    player.Step();
                    Ship()->SetPosition(at);
                    const Rect countdown = shownRect(post);
                    const Rect plate = shownRect(Ship());
                    const Rect hull = HUD_Service::DrawnRect(*Ship(), camera);
                    if (countdown.IsEmpty() || plate.IsEmpty() || hull.IsEmpty()) {
                        continue;
                    }
                    ++checked;
                    EXPECT_FALSE(countdown.Overlaps(hull))
                        << post->objectId() << " over the ship, offset " << offset.x << ", " << offset.z;
                    EXPECT_FALSE(countdown.Overlaps(plate))
                        << post->objectId() << " over her plate, offset " << offset.x << ", " << offset.z;
                }
                if (post == posts.front() && offset == offsets.front()) {
                    ShotIfAsked("countdown_" + std::to_string(width));
                }
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
    EXPECT_GT(checked, 20) << "too few frames with a countdown, the ship and her plate shown";
}

// At sea an island's name plate and Land button lay against the Tasks button's edge, and over the Map button while the
// island lay past the screen's corner. A marker with a button keeps the margin about the screen's buttons that the
// badges of an island keep.
TEST_F(SeaJourneyBattles, AnIslandsMarkerKeepsItsDistanceFromTheScreensButtons) {
    Config()->islandAutoEntranceTime = 1e6F;
    SailOut();
    const Camera& camera = *Get<CameraService>().activeCamera();
    std::vector<Handle<IslandHUD>> markers;
    player.WaitUntil("an island's marker", [&] {
        markers = Get<GUIService>().ContextHudLayer->GetScriptsInChildren<IslandHUD>();
        std::erase_if(markers, [](const Handle<IslandHUD>& each) { return !each->entity; });
        return !markers.empty();
    });
    const Ref<GameEntity> island = markers.front()->entity;
    const auto groundAt = [&](Vector2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        return ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value());
    };
    int checked = 0;
    const UsualWindowOnExit usualWindow;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        // The island is brought in turn to points along the left side and the foot, where the Tasks, Map and Moor
        // stand.
        const Vector2 screen = Screen::Size();
        std::vector<Vector2> points;
        for (float y = 0.2F; y <= 1.05F; y += 0.1F) {
            for (const float x : {0.0F, 0.06F, 0.12F, 0.2F}) {
                points.push_back({screen.x * x, screen.y * y});
            }
        }
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Vector2 point = points.at(index);
            const Vector3 from = groundAt(point) - groundAt(camera.WorldToScreenPoint(Ship()->position()).XY());
            const Vector3 at = island->position() - from;
            Ship()->SetPosition(at);
            player.Wait(0.8F);
            Ship()->SetPosition(at);
            player.Step();
            if (index == 4) {
                ShotIfAsked("marker_" + std::to_string(width));
            }
            const Handle<IslandHUD> marker = Get<HUD_Service>().GetHUD<IslandHUD>(island);
            if (!marker || !Get<HUD_Service>().IsShown(island)) {
                continue;
            }
            ++checked;
            const std::vector<Rect> buttons = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
            const Rect drawn = Widgets::OutlineOf(*marker->Container).drawn;
            std::vector<Rect> margins;
            for (const Rect& button : buttons) {
                EXPECT_FALSE(drawn.Overlaps(button)) << "on a button at " << button.x << ", " << button.y
                                                     << ", the island brought to " << point.x << ", " << point.y;
                margins.push_back(button.Expanded(27));
            }
            // No more of it lies in the margin than a corner, which a marker with a button may leave where it is.
            EXPECT_LT(CoveredArea(drawn, margins), 0.05F * drawn.width * drawn.height)
                << "by the buttons, at " << drawn.x << ", " << drawn.y << ", the island brought to " << point.x << ", "
                << point.y;
            if (HasFailure()) {
                return;
            }
        }
    }
    EXPECT_GT(checked, 10) << "too few places where the island's marker showed";
}

// The raid's spoils came up under a plate that still read "1 left afloat": the count stopped as the battle ended, one
// sinking short. The balloon over a crate that a raider had spilled peeked out behind the spoils' ribbon.
TEST_F(SeaJourneyBattles, TheRaidsLastSinkingIsCountedAndNoBalloonStandsBehindItsSpoils) {
    SailOut();
    const auto gate =
        Get<GUIService>().OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL);
    gate->SkirmishSetup(Tables().GetSkirmish("skirmish_raid_0"), 0);
    gate->OnAttack();
    player.WaitUntil("the raid", [&] { return IsOpen("skirmish_hud") && player.Sees("battleEnemyCountText"); });
    Ship()->zoneObjectStats().Hp = 1e6F;
    const auto foes = [] {
        return Contexts::sharedInstance().game.GetEntities(
            GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats));
    };
    player.WaitUntil("both raiders counted", [&] { return player.TextOf("battleEnemyCountText") == "2"; });
    ASSERT_EQ(foes().size(), 2U);
    for (const Ref<GameEntity>& foe : foes()) {
        foe->zoneObjectStats().Hp = 0;
        break;
    }
    player.WaitUntil("one sunk", [&] { return player.TextOf("battleEnemyCountText") == "1"; });
    // Its crate floats alongside, offered to a tap.
    for (const Ref<GameEntity>& crate : Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate")) {
        crate->SetPosition(Ship()->position() + Vector3{2, 0, 2});
    }
    player.WaitFor("tap_nearby_ship_hud/tapContainer");
    SinkEveryFoe();
    player.WaitUntil("the spoils", [&] { return IsOpen("skirmish_win_panel"); });
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("battleEnemyCountText"), "0");
    EXPECT_FALSE(player.Sees("tap_nearby_ship_hud/tapContainer"));
    player.DoubleTap("victoryBannerSceneObject");
    player.WaitFor("summarySceneObject");
    player.Wait(0.5);
    if (const char* folder = std::getenv("BATTLE_SHOTS")) {
        player.Shot(std::string(folder) + "/raid_spoils.png");
    }
    EXPECT_EQ(player.TextOf("battleEnemyCountText"), "0");
    EXPECT_FALSE(player.Sees("tap_nearby_ship_hud/tapContainer"));
}

TEST_F(SeaJourneyBattles, InACloseFightNoPlateLiesOnAHullOrOnAnotherPlate) {
    SailOut();
    // Three raiders crowd the ship, one almost alongside: where each plate would hang, it lies on a hull or a plate.
    std::vector<Ref<GameEntity>> ships{Ship()};
    for (const Vector3 offset : {Vector3{1.6F, 0, 0.9F}, Vector3{-1.4F, 0, -1.1F}, Vector3{0.4F, 0, -2.0F}}) {
        ships.push_back(Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "",
                                                              Ship()->position() + offset, true));
    }
    player.WaitUntil("their bars", [&] { return player.Sees("enemy_ship_hud/Container/barView"); });
    const HUD_Service& huds = Get<HUD_Service>();
    const Camera& camera = *Get<CameraService>().activeCamera();
    int crowded = 0;
    for (int frame = 0; frame < 90; ++frame) {
        player.Step();
        // Pressed this close, the ship is soon taken into a battle of its own.
        if (Get<GUIService>().CurrentStateId() != "zone_ui_state") {
            break;
        }
        std::vector<Rect> hulls;
        std::vector<Rect> plates;
        for (const Ref<GameEntity>& ship : ships) {
            const Handle<HUD_Object> hud = huds.GetHUD(ship);
            if (ship->hasView() && hud && hud->Container->ActiveInHierarchy()) {
                hulls.push_back(HUD_Service::DrawnRect(*ship, camera));
                plates.push_back(Widgets::OutlineOf(*hud->Container).drawn);
            }
        }
        if (plates.size() == ships.size()) {
            ++crowded;
        }
        for (std::size_t i = 0; i < plates.size(); ++i) {
            for (const Rect& hull : hulls) {
                EXPECT_FALSE(plates.at(i).Overlaps(hull))
                    << "plate " << i << " on a hull, frame " << frame << " plate " << plates.at(i).x << ","
                    << plates.at(i).y << " " << plates.at(i).width << "x" << plates.at(i).height << " hull " << hull.x
                    << "," << hull.y << " " << hull.width << "x" << hull.height;
            }
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(plates.at(i).Overlaps(plates.at(j))) << "plates " << i << ", " << j << ", frame " << frame;
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(crowded, 30) << "frames with all four plates shown";
}

TEST_F(SeaJourneyBattles, EachPlateStaysByItsOwnShipOffEveryHullButtonAndPlate) {
    SailOut();
    const HUD_Service& huds = Get<HUD_Service>();
    const Camera& camera = *Get<CameraService>().activeCamera();
    const auto plateOf = [&](const Ref<GameEntity>& ship) {
        const Handle<HUD_Object> hud = huds.GetHUD(ship);
        return hud && hud->Container->ActiveInHierarchy() && huds.IsShown(ship)
                   ? Widgets::OutlineOf(*hud->Container).drawn
                   : Rect{};
    };
    // How far a plate hangs under its ship with nothing in its way.
    player.WaitUntil("her plate", [&] { return !plateOf(Ship()).IsEmpty(); });
    const float hangs = GapBetween(plateOf(Ship()), HUD_Service::DrawnRect(*Ship(), camera));
    // A raider's plate hangs a little further under her than the ship's does: a gap of a plate's line more is still by.
    const float by = std::max(hangs, 8.0F) + 16;
    const std::vector<Rect> buttons = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
    // The second of the counters along the top, beside the first.
    std::vector<Rect> counters;
    std::ranges::copy_if(buttons, std::back_inserter(counters), [](Rect each) { return each.y < 100; });
    std::ranges::sort(counters, {}, &Rect::x);
    ASSERT_GE(counters.size(), 2U) << "too few counters along the top";
    const Rect counter = counters.at(1);
    // Where a raider lies whose plate hangs a little way under that counter: it steps down off it.
    const Rect ownHull = HUD_Service::DrawnRect(*Ship(), camera);
    const Vector2 hullFromShip = ownHull.Center() - camera.WorldToScreenPoint(Ship()->position()).XY();
    const float plateOver = ownHull.y - plateOf(Ship()).y;
    const Vector2 underTheCounter{counter.Center().x, counter.YMax() - 30 + plateOver + ownHull.height / 2};
    const Ray ray = camera.ScreenPointToRay(underTheCounter - hullFromShip);
    const Vector3 byTheCounter = ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Ship()->position()).value());
    struct Case {
        const char* what;
        std::vector<Vector3> foes;
        /// Where the buttons stand round it, a plate goes as near its ship as leaves it readable.
        bool byItsShip;
    };
    const std::vector<Case> cases = {
        // Her plate hangs where the other's hull is, and one pushed under that hull would lie far below them both.
        {"a raider close under the ship", {Ship()->position() + Vector3{0.1F, 0, -1.2F}}, true},
        // Stepping down off the counter, hers would lie on her own hull.
        {"a raider just under the counters", {byTheCounter}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Ref<GameEntity>> ships{Ship()};
        for (const Vector3 at : each.foes) {
            ships.push_back(Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "", at, true));
            ships.back()->aIFighter().spawnPos = at;
        }
        int checked = 0;
        for (int frame = 0; frame < 60 && checked < 20; ++frame) {
            player.Step();
            for (std::size_t i = 1; i < ships.size(); ++i) {
                ships.at(i)->SetPosition(each.foes.at(i - 1));
            }
            if (Get<GUIService>().CurrentStateId() != "zone_ui_state") {
                break;
            }
            std::vector<Rect> hulls;
            std::vector<Rect> plates;
            for (const Ref<GameEntity>& ship : ships) {
                hulls.push_back(HUD_Service::DrawnRect(*ship, camera));
                plates.push_back(plateOf(ship));
            }
            if (std::ranges::any_of(plates, &Rect::IsEmpty)) {
                continue;
            }
            ++checked;
            for (std::size_t i = 0; i < plates.size(); ++i) {
                const Rect plate = plates.at(i);
                if (each.byItsShip) {
                    EXPECT_LE(GapBetween(plate, hulls.at(i)), by)
                        << "plate " << i << " strays from her ship, frame " << frame;
                }
                for (const Rect& hull : hulls) {
                    EXPECT_FALSE(plate.Overlaps(hull)) << "plate " << i << " on a hull, frame " << frame;
                }
                for (const Rect& button : buttons) {
                    EXPECT_FALSE(plate.Overlaps(button)) << "plate " << i << " on a button, frame " << frame;
                }
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(plate.Overlaps(plates.at(j))) << "plates " << i << ", " << j << ", frame " << frame;
                }
            }
            if (HasFailure()) {
                break;
            }
        }
        EXPECT_GT(checked, 0) << "no frame with every plate shown, hangs " << hangs;
        // Far out of sight, they leave the next case to itself.
        for (std::size_t i = 1; i < ships.size(); ++i) {
            ships.at(i)->aIFighter().spawnPos = Ship()->position() + Vector3{60.0F * static_cast<float>(i), 0, 60};
            ships.at(i)->SetPosition(ships.at(i)->aIFighter().spawnPos);
        }
        if (HasFailure()) {
            break;
        }
    }
}

TEST_F(SeaJourneyBattles, AHitsFigureRisesClearOfEveryHullSailAndPlateOfTheFight) {
    SailOut();
    // Foes leave a ship just put to sea be for her first moments.
    player.Wait(6);
    // Raiders at gun range trade shots with the ship, whose figures rise over her masthead and theirs; the one just
    // ahead of her lies, with her plate, in the way of a figure rising straight up from the ship's masthead.
    Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_1_rarity_0_tutorial", 0}}, 1, 1, true);
    std::vector<Ref<GameEntity>> ships{Ship()};
    for (const Vector3 offset : {Vector3{2.6F, 0, 1.2F}, Vector3{-2.4F, 0, 1.6F}, Vector3{0.3F, 0, 2.9F}}) {
        ships.push_back(Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "",
                                                              Ship()->position() + offset, true));
        ships.back()->aIFighter().spawnPos = ships.back()->position();
    }
    const HUD_Service& huds = Get<HUD_Service>();
    const Camera& camera = *Get<CameraService>().activeCamera();
    const Node& floating = *Get<GUIService>().FloatingUiLayer;
    int seen = 0;
    int overTheShip = 0;
    for (int frame = 0; frame < 600 && overTheShip < 3; ++frame) {
        player.Step();
        if (Get<GUIService>().CurrentStateId() != "zone_ui_state") {
            break;
        }
        std::vector<Rect> clutter;
        for (const Ref<GameEntity>& ship : ships) {
            const Handle<HUD_Object> hud = huds.GetHUD(ship);
            if (ship->hasView() && hud && hud->Container->ActiveInHierarchy()) {
                clutter.push_back(HUD_Service::DrawnRect(*ship, camera));
                clutter.push_back(Widgets::OutlineOf(*hud->Container).drawn);
            }
        }
        const Rect own = HUD_Service::DrawnRect(*Ship(), camera);
        for (const VisibleWidget& shown : Widgets::Visible()) {
            const std::size_t first = shown.text.find_first_not_of('\n');
            const bool isFigure = first != std::string::npos && (shown.text[first] == '-' || shown.text[first] == '+');
            if (!isFigure || !shown.node->IsChildOf(floating)) {
                continue;
            }
            ++seen;
            if (shown.rect.x < own.XMax() && shown.rect.XMax() > own.x) {
                ++overTheShip;
            }
            // Ships sail on under a figure that has risen from its place, so it is held to where it stands now, a
            // hair inside its letters.
            const Rect figure = shown.rect.Expanded(-2);
            for (const Rect& other : clutter) {
                EXPECT_FALSE(figure.Overlaps(other))
                    << "\"" << shown.text << "\" at " << figure.x << "," << figure.y << " " << figure.width << "x"
                    << figure.height << " on " << other.x << "," << other.y << " " << other.width << "x" << other.height
                    << ", frame " << frame;
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(seen, 0) << "no figure rose";
    EXPECT_GT(overTheShip, 0) << "no figure rose over the ship";
}

// A critical hit was drawn with its word over the figure of the hull that it took.
TEST_F(SeaJourneyBattles, ACriticalHitsWordNeverRisesOverTheFigureOfItsHit) {
    SailOut();
    player.Wait(6);
    Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_1_rarity_0_tutorial", 0}}, 1, 1, true);
    Get<DataProviderSystem>().GetWeaponData("weapon_1_rarity_0_tutorial")->criticalChance = 1;
    // A crowded fight, in which the figures of earlier hits leave little room above the ships.
    for (const Vector3 offset : {Vector3{2.6F, 0, 1.2F}, Vector3{-2.4F, 0, 1.6F}, Vector3{0.3F, 0, 2.9F}}) {
        const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "",
                                                                             Ship()->position() + offset, true);
        raider->aIFighter().spawnPos = raider->position();
    }
    ShipRecord()->CurrentHp = Ship()->zoneObjectStats().Hp = 1e6F;
    const Node& floating = *Get<GUIService>().FloatingUiLayer;
    const std::string crit = Localization::Translate("General/Crit");
    // The words of one hit come up in the same frame.
    std::map<const Node*, int> cameUp;
    int crits = 0;
    for (int frame = 0; frame < 900 && crits < 12; ++frame) {
        player.Step();
        std::vector<VisibleWidget> words;
        for (const VisibleWidget& shown : Widgets::Visible()) {
            if (shown.node->IsChildOf(floating) && !shown.text.empty()) {
                words.push_back(shown);
                crits += cameUp.try_emplace(shown.node.Get(), frame).second && shown.text == crit;
            }
        }
        std::erase_if(cameUp, [&](const auto& entry) {
            return std::ranges::none_of(words, [&](const VisibleWidget& w) { return w.node.Get() == entry.first; });
        });
        for (const VisibleWidget& word : words) {
            if (word.text != crit) {
                continue;
            }
            for (const VisibleWidget& other : words) {
                if (&other == &word || cameUp.at(other.node.Get()) != cameUp.at(word.node.Get())) {
                    continue;
                }
                EXPECT_FALSE(word.rect.Expanded(-2).Overlaps(other.rect.Expanded(-2)))
                    << "\"" << word.text << "\" at " << word.rect.x << "," << word.rect.y << " " << word.rect.width
                    << "x" << word.rect.height << " on \"" << other.text << "\" at " << other.rect.x << ","
                    << other.rect.y << " " << other.rect.width << "x" << other.rect.height << ", frame " << frame;
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(crits, 0) << "no critical hit was shown";
}

// A level won in a fight was celebrated with the fight's "-1" and "-12" drawn over the news.
TEST_F(SeaJourneyBattles, NoFigureOfAFightIsDrawnOverACelebrationAndTheyRiseAgainOnceItHasGone) {
    SailOut();
    Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_1_rarity_0_tutorial", 0}}, 1, 1, true);
    for (const Vector3 offset : {Vector3{2.6F, 0, 1.2F}, Vector3{-2.4F, 0, 1.6F}}) {
        const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "",
                                                                             Ship()->position() + offset, true);
        raider->aIFighter().spawnPos = raider->position();
    }
    // Neither side sinks while the test looks on.
    ShipRecord()->CurrentHp = Ship()->zoneObjectStats().Hp = 1e6F;
    const Node& floating = *Get<GUIService>().FloatingUiLayer;
    const auto figuresShown = [&] {
        int shown = 0;
        for (const VisibleWidget& widget : Widgets::Visible()) {
            const std::size_t first = widget.text.find_first_not_of('\n');
            shown += first != std::string::npos && (widget.text[first] == '-' || widget.text[first] == '+') &&
                     widget.node->IsChildOf(floating);
        }
        return shown;
    };
    player.WaitUntil(
        "a figure of the fight", [&] { return figuresShown() > 0; }, 20);

    const auto levelUp =
        Get<GUIService>().OpenPanelView<PirateLevelUpViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG);
    ASSERT_TRUE(levelUp);
    levelUp->SetData(6);
    int drawnOver = 0;
    for (int frame = 0; frame < 60 && Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG);
         ++frame) {
        player.Step();
        drawnOver += figuresShown();
    }
    EXPECT_EQ(drawnOver, 0);
    player.WaitUntilGone("pirate_levelUp_dialog");
    player.WaitUntil(
        "the fight's figures again", [&] { return figuresShown() > 0; }, 20);
}

TEST_F(SeaJourneyBattles, ARivalSailingUnderTheTopBarsKeepsHerPlateInViewBelowThem) {
    SailOut();
    const Camera& camera = *Get<CameraService>().activeCamera();
    const std::vector<Rect> bars = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
    const auto underTheBars = [&](Vector3 point) {
        const Vector2 on = camera.WorldToScreenPoint(point).XY();
        return std::ranges::any_of(bars, [&](Rect bar) { return bar.Contains(on); });
    };
    // Ahead of the ship, where her plate would hang under the counters at the top of the screen.
    Vector3 ahead = Ship()->position();
    for (int step = 0; step < 80 && !underTheBars(ahead); ++step) {
        ahead += Vector3{0, 0, 0.25F};
    }
    ASSERT_TRUE(underTheBars(ahead)) << "nothing of the screen's HUD stands over the sea ahead";
    const Ref<GameEntity> raider =
        Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "", ahead, true);
    Handle<HUD_Object> hud;
    player.WaitUntil("her plate", [&] {
        hud = Get<HUD_Service>().GetHUD(raider);
        return hud && hud->Container->ActiveInHierarchy();
    });
    for (int frame = 0; frame < 10; ++frame) {
        player.Step();
        const Rect plate = Widgets::OutlineOf(*hud->Container).drawn;
        EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(plate.Center())) << "frame " << frame;
        for (const Rect& bar : bars) {
            EXPECT_FALSE(plate.Overlaps(bar)) << "frame " << frame;
        }
    }
    EXPECT_TRUE(player.Sees("enemy_ship_hud/Container/barView"));
}

TEST_F(SeaJourneyBattles, AShipUnderAStrongholdsChallengesShowsThroughTheCardUntilSheSailsOut) {
    ASSERT_NO_FATAL_FAILURE(AttackHarpoonHoldsOuterWall());
    player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && player.Sees("challengeHudSceneObject"); });
    const Handle<Node> card = Get<GUIService>().HudLayer->FindDescendant("challengeHudSceneObject");
    ASSERT_TRUE(card);
    const auto alpha = [&] {
        const Handle<CanvasGroup> group = card->GetScript<CanvasGroup>();
        return group ? group->alpha : 1.0F;
    };
    Ref<GameEntity> raider;
    for (const Ref<GameEntity>& foe : Contexts::sharedInstance().game.GetEntities(
             GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats))) {
        if (foe->hasView() && foe->hasAIFighter()) {
            raider = foe;
        }
    }
    ASSERT_TRUE(raider) << "no raider in the battle";
    const Camera& camera = *Get<CameraService>().activeCamera();
    const Rect shown = player.RectOf("challengeHudSceneObject");
    player.Wait(0.5);
    EXPECT_FLOAT_EQ(alpha(), 1) << "with no ship under it";

    // Held under the card's middle, she shows through it, and the card still takes touches there.
    const Ray ray = camera.ScreenPointToRay(shown.Center());
    const Vector3 under = ray.GetPoint(ray.DistanceToPlane(Vector3::Up, raider->position()).value());
    const Vector3 away = raider->position();
    player.WaitUntil("the card fades", [&] {
        raider->SetPosition(under);
        return alpha() <= SeeThroughOverShips::SeeThroughAlpha;
    });
    EXPECT_TRUE(HUD_Service::DrawnRect(*raider, camera).Overlaps(shown));
    EXPECT_TRUE(Widgets::HitTest(shown.Center())) << "a see-through card lets touches through";
    EXPECT_FLOAT_EQ(player.RectOf("challengeHudSceneObject").y, shown.y) << "the card stays where it was";

    // Once she has sailed out, it comes back whole.
    raider->SetPosition(away);
    player.WaitUntil("the card whole again", [&] { return alpha() >= 1; });
}

// The ship was sent into a stage at half her hit points, left from the raid, and nothing on the card said so.
TEST_F(SeaJourneyBattles, AStrongholdsCardShowsTheHitPointsTheShipTakesInAndWhereSheMendsThem) {
    Config()->islandAutoEntranceTime = 1e6F;
    Progress()->pirateLevel = 4;
    const auto openTheCard = [&] {
        PlayerData()->playedStrongholdDifficulties.try_emplace(PierceStronghold);
        Get<GUIService>()
            .OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER)
            ->InvasionSetupFromMap(PierceStronghold, 0, false, Time::LocalNow(), {}, BrineSea);
        player.WaitFor("stronghold_enter_panel/shipHpText");
    };
    GoTo(BrineSea);
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    const float whole = Get<RuntimeShipDataService>().GetShipMaxBoostedHp();
    ASSERT_GT(whole, 0);
    const struct {
        const char* where;
        float hp;
        const char* says;
    } cases[] = {
        {BrineSea, whole / 2, "Tap Moor first: on her deck she is whole in about"},
        {BrineSea, whole, ""},
        {"camp_island_level", whole / 2, "She is mending here, whole in about"},
    };
    for (const auto& card : cases) {
        SCOPED_TRACE(std::string(card.where) + " at " + std::to_string(card.hp));
        if (PlayerData()->currentLevelId != card.where) {
            GoTo(card.where);
        }
        ShipRecord()->CurrentHp = card.hp;
        openTheCard();
        // In port she mends while the card is up.
        const std::string shown = player.TextOf("shipHpText");
        EXPECT_THAT(shown, testing::EndsWith("/" + std::to_string(static_cast<int>(whole))));
        EXPECT_NEAR(std::stof(shown), card.hp, whole / 10) << shown;
        if (*card.says) {
            EXPECT_THAT(player.TextOf("shipHpHint"), testing::HasSubstr(card.says));
        } else {
            EXPECT_FALSE(player.Sees("shipHpHint"));
        }
        // Every text fits the card at every window; an overflow would be reported, and fail the test.
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1920, 1080)}) {
            Screen::Resize(width, height);
            player.Wait(0.3);
            EXPECT_TRUE(player.Sees("shipHpText"));
            EXPECT_TRUE(player.Sees("attackButton"));
        }
        player.Tap("stronghold_enter_panel/closeButton");
        player.WaitUntilGone("stronghold_enter_panel");
    }
}

TEST_F(SeaJourneyBattles, EachHullIsDrawnAsLongAsTheShipThatSailsAndGrowsWithHer) {
    SailOut();
    const Camera& camera = *Get<CameraService>().activeCamera();
    const Vector3 at = Ship()->position() + Vector3{0, 0, -30};
    const float pixelsPerUnit = camera.WorldToScreenPoint(at + Vector3::Right).x - camera.WorldToScreenPoint(at).x;
    float shorter = 0;
    for (int level = 0; level <= 6; ++level) {
        const std::string hull = "zone_ship_" + std::to_string(level);
        const Ref<GameEntity> ship = Get<EntityFactory>().CreateZoneObject(hull, Shallows, "", at, true);
        player.Step();
        // Lying with her bow along -x, her picture is as wide as she is long; sails and outline add a little.
        const float drawn = HUD_Service::DrawnRect(*ship, camera).width / pixelsPerUnit;
        const float length = ship->viewObject()->GetScript<CapsuleCollider>()->Height();
        EXPECT_GT(drawn, 0.85F * length) << hull;
        EXPECT_LT(drawn, 1.2F * length) << hull;
        EXPECT_GT(drawn, shorter) << hull << " is no longer than the hull before her";
        shorter = drawn;
        ship->viewObject()->SetActive(false);
        ship->Destroy();
    }
}

TEST_F(SeaJourneyBattles, ARivalCaptainAtSeaSailsHerOwnColoursAndWearsHerNameAndAChallenge) {
    Config()->skirmishAutoEntranceTime = 0;
    SailOut();
    const auto rival = FromJson<Ref<RuntimeProfileData>>(
        R"({"id": "anne", "playerName": "Anne", "pirateLevel": 7, "trophyCount": 120})", "profile");
    const Ref<GameEntity> opponent = Get<EntityFactory>().CreateOpponentZoneObject(
        "pvp_entry", Shallows, "", rival, Ship()->position() + Vector3{0, 0, 4});
    // Her hull is the player's own, under sails of her own.
    EXPECT_EQ(opponent->viewObject()->name, Ship()->viewObject()->name + "_rival");
    player.WaitFor("opponent_zone_hud/enterButton");
    EXPECT_EQ(player.TextOf("opponent_zone_hud/opponentName"), "Anne");
    EXPECT_EQ(player.TextOf("opponent_zone_hud/trophyCountText"), "120");
}

// A rival's red "Attack" stood beside the ship, a few lengths off. A tap said "TOO FAR", the player tapped again and
// again, and a raider came up and sank her meanwhile: nothing on the button told that it waited for the ship to sail
// up. Each marker's button looks switched off beyond its reach, still says on a tap what to do, and lights up once the
// ship is alongside, where the tap opens what it offers.
TEST_F(SeaJourneyBattles, AMarkersButtonLooksSwitchedOffBeyondItsReachAndLightsUpAlongside) {
    Config()->skirmishAutoEntranceTime = 1e6F;
    OpenTheBrineSeasFirstArea();
    player.Tap("zone_map_panel/closeButton");
    const Ref<GameEntity> stronghold = TheStronghold();
    const auto profile = FromJson<Ref<RuntimeProfileData>>(
        R"({"id": "widow", "playerName": "Widow Pike", "pirateLevel": 8, "trophyCount": 120})", "profile");
    const Ref<GameEntity> rival = Get<EntityFactory>().CreateOpponentZoneObject(
        "pvp_entry", BrineSea, "", profile, stronghold->position() + Vector3{0, 0, -30});
    const Ref<GameEntity> brinehold = Get<SceneSystem>().GetEntityThatRepresentsLevel("camp_island_level");
    ASSERT_TRUE(brinehold);
    // Markers are drawn only while on the screen: the reach of the islands and the hold is shortened to that of
    // Brinehold's port, so that a ship beyond it still has them in view.
    const Vector3 port = brinehold->GetPivot("PortPivot")->Position();
    Config()->minDistanceShipIsland = FlatDistance(port, brinehold->position()) + 0.5F;
    const auto fill = [&](const Ref<GameEntity>& target, const char* button) {
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(target);
        const Handle<Node> node = hud ? hud->GetNode().FindDescendant(button) : Handle<Node>();
        const Handle<Image> image = node ? node->GetScript<Image>() : Handle<Image>();
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    };
    struct Case {
        const char* what;
        Ref<GameEntity> target;
        const char* button;
        Vector3 beyond;
        Vector3 alongside;
    };
    const float reach = Config()->minDistanceShipIsland;
    const float rivalReach = Config()->minSkirmishDistance;
    const Vector3 hold = stronghold->position();
    for (const Case& test :
         {Case{"Land", brinehold, "visitButton", port + Vector3{3, 0, 0}, port},
          Case{"the hold's ?", stronghold, "visitButton", hold - Vector3{reach + 2, 0, 0}, hold + Vector3{2, 0, 2}},
          Case{"the rival's Attack", rival, "enterButton", rival->position() - Vector3{rivalReach + 3, 0, 0},
               rival->position() - Vector3{3, 0, 0}}}) {
        SCOPED_TRACE(test.what);
        Ship()->SetPosition(test.beyond);
        player.WaitUntil("the marker out of reach", [&] { return fill(test.target, test.button) == "kit_button_off"; });
        const Handle<Node> button = Get<HUD_Service>().GetHUD(test.target)->GetNode().FindDescendant(test.button);
        player.Tap(button);
        player.WaitFor(Target::Text("TOO FAR"));
        EXPECT_TRUE(player.Sees(Target::Text("Sail up alongside first")));
        player.WaitUntilGone(Target::Text("TOO FAR"));

        Ship()->SetPosition(test.alongside);
        player.WaitUntil("the marker within reach", [&] {
            const std::string drawn = fill(test.target, test.button);
            return !drawn.empty() && drawn != "kit_button_off";
        });
    }
    player.Tap(Get<HUD_Service>().GetHUD(rival)->GetNode().FindDescendant("enterButton"));
    player.WaitUntil("the rival's challenge", [&] { return IsOpen("pvp_enter_panel"); });
    // The server knows nothing of a rival made up here, and the challenge's screen says so.
    int refused = 0;
    player.WaitUntil("the server's answer", [&] {
        refused += player.reports.Take("Profile was not found") + player.reports.Take("Unable to set opponent");
        return refused == 2;
    });
}

TEST_F(SeaJourneyBattles, AStrongholdIsFoundAtSeaWonWithBothItsChallengesAndOpenedAgainFromTheChart) {
    Config()->islandAutoEntranceTime = 1e6F;
    Progress()->pirateLevel = 4;
    GoTo(BrineSea);
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    // The area of the first stronghold opens on the chart, where the stronghold is still a riddle.
    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    player.Tap(Target::Text("Sail in"));
    player.WaitFor("newAreaFeedback");
    player.WaitFor("zone_map_panel/strongholdRef/undiscoveredContainer");
    EXPECT_FALSE(player.Sees("zone_map_panel/strongholdRef/islandNameText"));
    player.Tap("zone_map_panel/closeButton");
    player.WaitUntil("the sea again", [&] { return Get<GUIService>().CurrentStateId() == "zone_ui_state"; });

    const Ref<GameEntity> stronghold = TheStronghold();
    Ship()->SetPosition(stronghold->position() + Vector3{2, 0, 2});
    const float hp = ShipRecord()->CurrentHp;
    player.WaitFor("stronghold_hud/unvisitedState");
    player.Tap("stronghold_hud/visitButton");
    // Found for the first time: its name is shown, then its gate.
    player.WaitFor("stronghold_discovery_panel");
    EXPECT_EQ(player.TextOf("strongholdLabel"), "Harpoon Hold");
    player.WaitFor("stronghold_enter_panel/attackButton");
    EXPECT_EQ(player.TextOf("strongHoldName"), "Harpoon Hold");
    EXPECT_FALSE(player.Sees("quickTravelButton"));
    // The timed rewards stand clear of their card's frame (screen y runs upwards).
    EXPECT_GE(player.RectOf("bonusRoot/Stronghold_timed_rewards[0]").y - player.RectOf("bonusCard").y, 20);
    player.Tap("attackButton");
    player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && player.Sees("challengeHudSceneObject"); });
    EXPECT_EQ(PlayerData()->currentStrongholdBattleId, "zone_stronghold_type_pierce_battle_1");
    EXPECT_EQ(player.TextOf("challengeRoot/stronghold_objectives[0]/text"), "Win within 90 seconds");
    Ship()->zoneObjectStats().Hp = 1;

    // The guns do the rest in no time, well inside both challenges.
    SinkEveryFoe();
    player.WaitUntil("the spoils", [&] { return IsOpen("skirmish_win_panel"); });
    const auto& spoils = Get<GUIService>().GetPanelView<SkirmishWinViewPresenter>("skirmish_win_panel")->Rewards();
    // The stage's own six, then the crates that the sunk raiders spilled and nobody took up.
    ASSERT_GE(spoils.size(), 6U);
    EXPECT_TRUE(spoils.at(4).isBonus && spoils.at(5).isBonus);
    EXPECT_TRUE(std::all_of(spoils.begin() + 6, spoils.end(),
                            [](const Loot& loot) { return loot.objectId == "resource_crate"; }));
    player.DoubleTap("victoryBannerSceneObject");
    player.WaitFor("summarySceneObject");
    player.DoubleTap("summarySceneObject");
    player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == BrineSea && Ship(); });
    EXPECT_FLOAT_EQ(ShipRecord()->CurrentHp, hp);
    // The hold's renown may lift the captain a level or more; the cards that say so are put away.
    player.PutTheLevelUpsAway();

    // Now the chart names it, rebuilding after the defeat; its gate offers a free passage, and the attack once the
    // stronghold stands again.
    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/strongholdRef/inactiveState");
    EXPECT_EQ(player.TextOf("zone_map_panel/strongholdRef/islandNameText"), "Harpoon Hold");
    EXPECT_FALSE(player.Sees("zone_map_panel/strongholdRef/idleContainer"));
    player.Tap("zone_map_panel/strongholdRef/islandButton");
    player.WaitFor("stronghold_enter_panel/quickTravelButton");
    EXPECT_TRUE(player.Sees("attackButtonDisable"));
    EXPECT_FALSE(player.TextOf("cooldownTimerText").empty());

    // From the camp the chart reads the stronghold from the zone's record, and the free passage sails up to it.
    player.Tap("stronghold_enter_panel/closeButton");
    player.Tap("zone_map_panel/closeButton");
    GoTo("camp_island_level");
    player.Tap("open_world_map");
    player.WaitFor("zone_map_panel/strongholdRef/inactiveState");
    player.Tap("zone_map_panel/strongholdRef/islandButton");
    player.Tap("stronghold_enter_panel/quickTravelButton");
    player.WaitUntil("the passage", [&] {
        const auto found = Get<SceneSystem>().GetAllEntitiesWithObjectId(PierceStronghold);
        return PlayerData()->currentLevelId == BrineSea && Ship() && !found.empty() &&
               FlatDistance(Ship()->position(), found.front()->position()) < 8;
    });

    // The chart holds the sea still but not the rebuilding. Rebuilt, the stronghold has a harder difficulty open that
    // was never tried, and the chart calls for it; its gate lets the attack through again.
    Progress()->pirateLevel = 6;
    player.Tap("mapButton");
    player.WaitUntil(
        "the rebuilt stronghold", [&] { return player.Sees("zone_map_panel/strongholdRef/notificationContainer"); },
        90);
    player.Tap("zone_map_panel/strongholdRef/islandButton");
    player.WaitFor("stronghold_enter_panel/attackButton");
    EXPECT_FALSE(player.Sees("attackButtonDisable"));
}

TEST_F(SeaJourneyBattles, AShipHeldAgainstAnArenasFortStopsAtItsWallsAndTheFortStaysPut) {
    SailOut();
    Get<GUIService>()
        .OpenPanelView<FortArenaEnterViewPresenter>("fort_arena_enter_panel")
        ->SetData("island_level_rev_2");
    player.Tap("enterButton");
    player.WaitUntil("the arena", [&] { return IsOpen("fort_arena_hud") && Ship(); });
    const auto forts = Get<SceneSystem>().GetAllEntitiesWithObjectId("arena_fort_2");
    ASSERT_FALSE(forts.empty());
    const Ref<GameEntity> fort = forts.front();
    const Vector3 stands = fort->position();
    // The ship is kept alive and pointed at the fort, and the thumb holds her against its walls.
    const Camera& camera = *Get<CameraService>().activeCamera();
    float closest = 1e9F;
    for (int push = 0; push < 9; ++push) {
        Ship()->zoneObjectStats().Hp = 1e6F;
        ShipRecord()->CurrentHp = 1e6F;
        const Vector3 from = camera.WorldToScreenPoint(Ship()->position());
        const Vector3 to = camera.WorldToScreenPoint(fort->position());
        const Vector2 way{to.x - from.x, to.y - from.y};
        const float length = std::hypot(way.x, way.y);
        const Vector2 middle{Screen::Width() / 2.0F, Screen::Height() / 2.0F};
        player.Drag(middle, Vector2{middle.x + way.x / length * 300, middle.y + way.y / length * 300}, 1.5);
        closest = std::min(closest, FlatDistance(Ship()->position(), fort->position()));
    }
    EXPECT_LT(FlatDistance(fort->position(), stands), 0.01F) << "the fort was pushed";
    // Her beam and the fort's walls keep their centres at least 0.55 + 1.7 apart.
    EXPECT_GT(closest, 2.2F) << "the ship sailed into the fort";
}

// The camera stays on the ship, and an arena's fort lies more than a screen's width off where she comes in: its bar
// named a fort that was nowhere to be seen. Bringing her in closer let the fort sink her before the player could steer.
// A sign at the edge of the screen shows where the fort lies, under its name, and goes once the fort is in view.
TEST_F(SeaJourneyBattles, AFortOutOfViewIsSignedByNameAtTheScreensEdgeAndTheFightStartsAsBefore) {
    SailOut();
    const Rect screen1920 = Rect::FromMinMax({}, {1920, 1080});
    for (const char* island : {"island_level_rev_13", "island_level_rev_2"}) {
        SCOPED_TRACE(island);
        Get<GUIService>().OpenPanelView<FortArenaEnterViewPresenter>("fort_arena_enter_panel")->SetData(island);
        player.Tap("enterButton");
        player.WaitUntil("the arena", [&] { return IsOpen("fort_arena_hud") && Ship(); });
        const double entered = Time::ScaledTime();
        Ref<GameEntity> fort;
        for (const Ref<GameEntity>& each :
             Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::ZoneObjectStats))) {
            if (std::ranges::find(each->zoneObjectStats().GroupId, "fort") != each->zoneObjectStats().GroupId.end()) {
                fort = each;
            }
        }
        ASSERT_TRUE(fort) << "no fort in the arena";
        const std::string name = player.TextOf("fortNameText");
        EXPECT_FALSE(name.empty());
        for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720), std::pair(1024, 768)}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            Screen::Resize(width, height);
            player.Wait(0.2);
            const Rect screen = Rect::FromMinMax({}, Screen::Size());
            const std::vector<Rect> taken = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
            const Rect drawn = HUD_Service::DrawnRect(*fort, *Get<CameraService>().activeCamera());
            ASSERT_FALSE(FortMarker::IsInView(drawn, screen, taken)) << "the fort is in view at the start";
            ASSERT_TRUE(player.Sees("fortMarker/Container"));
            const Rect sign = player.RectOf("fortMarker/Container");
            EXPECT_EQ(sign.Intersection(screen), sign) << "the sign is cut by the edge";
            for (const Rect& button : taken) {
                EXPECT_FALSE(button.Overlaps(sign)) << "the sign is under the buttons or bars";
            }
            // Nor does it lean on a ship or her plate, which would read as one with it, as the escorts come about.
            for (int frame = 0; frame < 120 && !HasFailure(); frame += 10) {
                player.Step(10);
                const Rect now = player.RectOf("fortMarker/Container");
                std::vector<Rect> ships = Get<HUD_Service>().BattlePlates();
                std::ranges::copy(Get<HUD_Service>().BattleHulls(), std::back_inserter(ships));
                for (const Rect& ship : ships) {
                    EXPECT_FALSE(now.Expanded(FortMarker::ShipGap - 1).Overlaps(ship))
                        << "the sign at " << now.x << "," << now.y << " " << now.width << "x" << now.height
                        << " against a ship or plate at " << ship.x << "," << ship.y << " " << ship.width << "x"
                        << ship.height << ", frame " << frame;
                }
            }
            EXPECT_EQ(player.TextOf("fortMarker/nameText"), name);
            // The arrow hangs off the disc on the side that faces the fort.
            const Vector2 disc = player.RectOf("fortMarker/pin").Center();
            const Vector2 arrow = player.RectOf("fortMarker/pin/arrow").Center() - disc;
            const Vector2 toFort = drawn.Center() - disc;
            EXPECT_GT(Vector2::Dot(arrow, toFort) / (arrow.Magnitude() * toFort.Magnitude()), 0.98F)
                << "the arrow points away from the fort";
        }
        Screen::Resize(static_cast<int>(screen1920.width), static_cast<int>(screen1920.height));
        player.Wait(0.2);

        // An escort held where the sign stood: the sign steps off her hull and her plate.
        Ref<GameEntity> escort;
        for (const Ref<GameEntity>& each :
             Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::AIFighter))) {
            if (each != fort && each->hasView()) {
                escort = each;
            }
        }
        ASSERT_TRUE(escort);
        const Camera& camera = *Get<CameraService>().activeCamera();
        const Vector2 stood = player.RectOf("fortMarker/pin").Center();
        const Ray ray = camera.ScreenPointToRay(stood);
        const Vector3 under = ray.GetPoint(ray.DistanceToPlane(Vector3::Up, escort->position()).value());
        player.WaitUntil("the sign off the escort", [&] {
            escort->SetPosition(under);
            const Rect sign = player.RectOf("fortMarker/Container");
            const Rect hull = HUD_Service::DrawnRect(*escort, camera);
            const std::vector<Rect> plates = Get<HUD_Service>().BattlePlates();
            return hull.Contains(stood) && !sign.Overlaps(hull) &&
                   std::ranges::none_of(plates, [&](const Rect& plate) { return plate.Overlaps(sign); });
        });

        // Left to herself where she came in, the ship is out of the fight's reach for half a minute.
        player.WaitUntil(
            "half a minute", [&] { return Time::ScaledTime() - entered >= 30; }, 60);
        EXPECT_FLOAT_EQ(Ship()->zoneObjectStats().Hp, Ship()->zoneObjectStats().MaxHp);

        // Sailed up to the fort, she has it in view, and the sign goes.
        Ship()->zoneObjectStats().Hp = 1e6F;
        Ship()->SetPosition(fort->position() + Vector3{-6, 0, 0});
        player.Wait(0.5);
        const Rect drawn = HUD_Service::DrawnRect(*fort, *Get<CameraService>().activeCamera());
        EXPECT_TRUE(FortMarker::IsInView(drawn, screen1920, Widgets::TouchStoppers(*Get<GUIService>().HudLayer)));
        EXPECT_FALSE(player.Sees("fortMarker/Container"));
        player.Tap("surrenderButton");
        player.Tap("confirmationButton");
        player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == Shallows && Ship(); });
    }
}

TEST_F(SeaJourneyBattles, AStrongholdsKeepOutOfViewIsSignedByTheStrongholdsName) {
    ASSERT_NO_FATAL_FAILURE(AttackHarpoonHoldsOuterWall());
    player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
    const auto keeps = Contexts::sharedInstance().game.GetEntities(
        GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Stronghold, GameMatcher::ZoneObjectStats));
    ASSERT_EQ(keeps.size(), 1U);
    const Ref<GameEntity> keep = *keeps.begin();
    player.Wait(0.2);
    ASSERT_TRUE(player.Sees("fortMarker/Container")) << "the keep is in view at the start";
    EXPECT_EQ(player.TextOf("fortMarker/nameText"), "Harpoon Hold");
    Ship()->zoneObjectStats().Hp = 1e6F;
    Ship()->SetPosition(keep->position() + Vector3{-6, 0, 0});
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("fortMarker/Container"));
}

// Back at sea from a won stage, the renown lifts the captain a level while the gate of the stronghold, rebuilt, opens
// beneath the popup. The popup goes by itself; the tap meant for it, landing a moment later, started the next stage.
TEST_F(SeaJourneyBattles, TheTapMeantForALevelUpThatWentByItselfStartsNoBattleBeneathIt) {
    Config()->skirmishAutoEntranceTime = 1e6F;
    // Level 4, 40 short of the next: the stage's renown makes up the rest.
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 310});
    // Each level passed has its popup, one after another: the last is put away when none has come for a while.
    for (int quiet = 0; quiet < 8;) {
        player.Wait(0.5);
        quiet = IsOpen("pirate_levelUp_dialog") ? 0 : quiet + 1;
    }
    GoTo(BrineSea);
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    player.Tap("mapButton");
    player.Tap(Target::Text("Sail in"));
    player.WaitFor("newAreaFeedback");
    player.Tap("zone_map_panel/closeButton");
    const auto stronghold = [&] {
        const auto found = Get<SceneSystem>().GetAllEntitiesWithObjectId(PierceStronghold);
        return found.empty() ? nullptr : found.front();
    };
    player.WaitUntil("the stronghold", [&] { return stronghold() && stronghold()->hasView(); });
    Ship()->SetPosition(stronghold()->position() + Vector3{2, 0, 2});
    player.Tap("stronghold_hud/visitButton");
    player.Tap("stronghold_enter_panel/attackButton");
    player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
    SinkEveryFoe();
    TakeTheSpoils();
    player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == BrineSea && Ship() && stronghold(); });
    // Rebuilt while the spoils were counted.
    stronghold()->timedCommand().enabled = false;
    player.WaitFor("pirate_levelUp_dialog");
    const double shownAt = Time::RealTime();
    player.WaitFor("stronghold_enter_panel/attackButton");
    const Vector2 attack = player.RectOf("stronghold_enter_panel/attackButton").Center();
    // It stands for three seconds, and the finger comes down just after.
    player.WaitUntil("its time up", [&] { return Time::RealTime() - shownAt > 3.05; });
    player.Tap(attack);
    player.Wait(1);
    EXPECT_FALSE(IsOpen("pirate_levelUp_dialog"));
    EXPECT_EQ(PlayerData()->currentLevelId, BrineSea) << "a stage began under the popup";
    // Once it has gone, the gate is the player's again, and the battle takes the first push of the thumb.
    player.Tap(attack);
    player.WaitUntil("the next stage", [&] { return PlayerData()->currentLevelId != BrineSea && Ship(); });
    const Vector3 start = Ship()->position();
    const Vector2 middle = player.RectOf("skirmish_hud").Center();
    player.TouchDown(middle);
    player.MoveTo(Vector2{middle.x + 250, middle.y});
    player.Wait(1);
    player.Release();
    EXPECT_GT(FlatDistance(Ship()->position(), start), 1);
}

// Back at sea from a won stage, the ship lies where the battle found her, and whatever sails there may be armed. It
// sank her before the player had a hand on the helm.
TEST_F(SeaJourneyBattles, BackFromAWonStageTheShipIsLeftAloneForItsFirstMoments) {
    WinTheStrongholdsFirstStageAndComeBack();

    // A raider lies alongside where she comes back.
    const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", BrineSea, "",
                                                                         Ship()->position() + Vector3{3, 0, 2}, true);
    raider->aIFighter().spawnPos = raider->position();
    const float hp = Ship()->zoneObjectStats().Hp;
    player.Wait(4);
    EXPECT_FLOAT_EQ(Ship()->zoneObjectStats().Hp, hp) << "shot at in her first moments";
    // Then the sea is itself again.
    player.WaitUntil("the raider's guns", [&] { return Ship()->zoneObjectStats().Hp < hp; });
}

// A won stage that brings a level comes back to the sea under its popup, and a popup may follow another. The ship's
// first moments ran out behind them: a raider alongside shot her down to half while the player read of the new level.
TEST_F(SeaJourneyBattles, ALevelUpOverTheSeaHoldsBackItsFoesAndHerFirstMomentsWaitForIt) {
    // Level 4, 40 short of the next: the stage's renown makes up the rest.
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 310});
    for (int quiet = 0; quiet < 8;) {
        player.Wait(0.5);
        quiet = IsOpen("pirate_levelUp_dialog") ? 0 : quiet + 1;
    }
    WinTheStrongholdsFirstStageAndComeBack();
    player.WaitFor("pirate_levelUp_dialog");
    const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", BrineSea, "",
                                                                         Ship()->position() + Vector3{3, 0, 2}, true);
    raider->aIFighter().spawnPos = raider->position();
    const float hp = Ship()->zoneObjectStats().Hp;
    // The level's popup, and another after it, stand longer than her first moments.
    for (const double until = Time::RealTime() + 8; Time::RealTime() < until;) {
        if (!IsOpen("pirate_levelUp_dialog")) {
            Get<GUIService>().OpenPanelView("pirate_levelUp_dialog");
        }
        player.Wait(0.25);
    }
    EXPECT_FLOAT_EQ(Ship()->zoneObjectStats().Hp, hp) << "shot at under the popup";
    player.WaitUntil("the popup gone", [&] { return !IsOpen("pirate_levelUp_dialog"); });
    // The player's eyes are back on the sea, and her thumb not yet on the helm.
    player.Wait(1.5);
    EXPECT_FLOAT_EQ(Ship()->zoneObjectStats().Hp, hp) << "shot at in her first moments after the popup";
    player.WaitUntil("the raider's guns", [&] { return Ship()->zoneObjectStats().Hp < hp; });
}

// Put to sea from a port or from her deck, the ship lies at the port or where she moored, and a raider may lie there
// too. Only a ship back from a battle was spared: one that sailed out beside a raider was shot before the player had
// a hand on the helm.
TEST_F(SeaJourneyBattles, PutToSeaFromAPortOrHerDeckTheShipIsLeftAloneForItsFirstMoments) {
    OpenTheBrineSeasFirstArea();
    player.Tap("zone_map_panel/closeButton");
    for (const std::string& from : {std::string("camp_island_level"), PlayerData()->currentShipLevelId}) {
        SCOPED_TRACE(from);
        GoTo(from);
        player.Tap(Target::Text("Sail"));
        player.WaitUntil("at sea", [&] { return PlayerData()->currentLevelId == BrineSea && Ship(); });
        const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject(
            "zone_enemy_raider_1", BrineSea, "", Ship()->position() + Vector3{3, 0, 2}, true);
        raider->aIFighter().spawnPos = raider->position();
        const float hp = Ship()->zoneObjectStats().Hp;
        player.Wait(4);
        EXPECT_FLOAT_EQ(Ship()->zoneObjectStats().Hp, hp) << "shot at in her first moments";
        player.WaitUntil("the raider's guns", [&] { return Ship()->zoneObjectStats().Hp < hp; });
        raider->Destroy();
        ShipRecord()->CurrentHp = Get<RuntimeShipDataService>().GetShipMaxBoostedHp();
    }
}

// Marlow's words were up as the ship came alongside Harpoon Hold and its card opened by itself: the card's Attack!,
// switched off while the words showed, stayed off once they were put away, and a tap on it did nothing.
TEST_F(SeaJourneyBattles, AHoldsCardOpenedWhileMarlowSpeaksAttacksOnceHisWordsArePutAway) {
    OpenTheBrineSeasFirstArea();
    player.Tap("zone_map_panel/closeButton");
    // On the way to the Salty Dog, Marlow points the way at each sail.
    Get<TutorialService>().ForceCompleteTutorial("start_chapter_camp_4", /*flush=*/false);
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("loadZone?zone_level_1_rev"));
    player.WaitFor("interactiveDialog", 5);
    ComeAlongsideTheHold();
    ASSERT_TRUE(Get<TutorialService>().IsTutorialActive()) << "the card opened under the words";
    player.Wait(0.6);
    player.Tap(Vector2(960, 700));
    player.WaitUntil("the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); });
    player.Tap("stronghold_enter_panel/attackButton");
    player.WaitUntil(
        "the battle", [&] { return IsOpen("skirmish_hud") && Ship(); }, 5);
}

// Words that wait for a palm wait out of sight at sea, until the next landing among palms. A hold's card opened
// meanwhile had its Attack! switched off for them, with no word on the screen to say why.
TEST_F(SeaJourneyBattles, AHoldsCardAttacksWhileMarlowsWordsWaitForAPalmAshore) {
    OpenTheBrineSeasFirstArea();
    player.Tap("zone_map_panel/closeButton");
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_E"));
    for (int line = 0; line < 2; ++line) {
        player.WaitFor("interactiveDialog", 5);
        player.Wait(0.6);
        player.Tap(Vector2(960, 700));
        player.WaitUntil("the next line", [&] { return Get<TutorialService>().activeTut->StepIndex() == line + 1; });
    }
    player.Wait(1);
    ASSERT_TRUE(Get<TutorialService>().IsTutorialActive());
    ASSERT_FALSE(Get<TutorialService>().IsSpeaking()) << "the palm's words wait for the island";
    ComeAlongsideTheHold();
    player.Tap("stronghold_enter_panel/attackButton");
    player.WaitUntil(
        "the battle", [&] { return IsOpen("skirmish_hud") && Ship(); }, 5);
}

TEST_F(SeaJourneyBattles, OneFortArenaIsWonAndAnotherSurrenderedAndNeitherCostsTheHull) {
    SailOut();
    const float hp = ShipRecord()->CurrentHp;
    const auto enter = [&](const std::string& island) {
        Get<GUIService>().OpenPanelView<FortArenaEnterViewPresenter>("fort_arena_enter_panel")->SetData(island);
        player.Tap("enterButton");
        player.WaitUntil("the arena", [&] { return IsOpen("fort_arena_hud") && Ship(); });
        Ship()->zoneObjectStats().Hp /= 2;
        ShipRecord()->CurrentHp /= 2;
    };

    enter("island_level_rev_13");
    EXPECT_EQ(player.TextOf("enemyCounterText"), "3");
    SinkEveryFoe();
    player.WaitUntil("the win", [&] { return IsOpen("fort_arena_win_panel"); });
    player.Tap("collectButton");
    player.WaitUntil("the freed island", [&] { return PlayerData()->currentLevelId == "island_level_rev_13"; });
    EXPECT_FLOAT_EQ(ShipRecord()->CurrentHp, hp);

    GoTo(Shallows);
    enter("island_level_rev_2");
    player.Tap("surrenderButton");
    player.Tap("confirmationButton");
    player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == Shallows; });
    EXPECT_FLOAT_EQ(ShipRecord()->CurrentHp, hp);
}

// The way on from a lost stage: "Get better guns" takes the ship home to the stall's guns, where a gun case bought for
// gems says what its price buys, comes open with nothing more to pay, says where it went and is shown lying there; a
// tap on it then takes out what it holds without asking for gems again.
TEST_F(SeaJourneyBattles, FromALostStageGetBetterGunsSellsAGunCaseThatComesOpenAndIsShownWhereItWent) {
    ASSERT_NO_FATAL_FAILURE(AttackHarpoonHoldsOuterWall());
    player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
    Ship()->zoneObjectStats().Hp = 0;
    player.WaitFor(Target::Text("Get better guns"));
    player.Tap(Target::Text("Get better guns"));
    player.WaitUntil("home at the stall's guns",
                     [&] { return PlayerData()->currentLevelId == "camp_island_level" && IsOpen("item_shop_panel"); });
    ClearGrid();

    // The card for the case says what the gems buy, and that nothing more is asked.
    std::string card;
    for (int index = 0; index < 6 && card.empty(); ++index) {
        const std::string tab = "item_shop_content/item_shop_tab[" + std::to_string(index) + "]";
        player.WaitFor(tab + "/buyButton");
        if (Strings::Contains(player.TextOf(tab + "/displayName"), "Gun Case")) {
            card = tab;
        }
    }
    ASSERT_FALSE(card.empty()) << player.Tree();
    EXPECT_EQ(player.TextOf(card + "/description"), "A gun or armour, and 8 gunpowder. Unlocked: no more to pay.");
    Purse().GetRuntimeCurrencyData()->hardCurrency = 100;
    player.Tap(card + "/buyButton");
    player.WaitFor(Target::Text("On Brinehold: close the stall to see it"));
    const int gems = Purse().GetRuntimeCurrencyData()->hardCurrency;
    EXPECT_LT(gems, 100);
    Ref<GameEntity> bought;
    const auto cases = [&](const char* state) {
        Ref<GameEntity> found;
        for (int rarity = 0; rarity < 3 && !found; ++rarity) {
            found = Find(state + std::string("equip_chest_premium_rarity_") + std::to_string(rarity));
        }
        return found;
    };
    player.WaitUntil("the case on the island", [&] { return (bought = cases("unlocked_")) || cases("locked_"); });
    ASSERT_TRUE(bought) << "the case came shut";
    Get<CameraService>().SetPosition({-20, Get<CameraService>().position().y, -20});
    player.Tap("item_shop_panel/close");
    player.WaitUntil("the camera on the case", [&] {
        const Vector3 at = Get<CameraService>().position();
        return std::abs(at.x - bought->HUDPivot().x) < 0.5f && std::abs(at.z - bought->HUDPivot().z) < 0.5f;
    });

    // Opened as it was bought: a tap takes out a piece, and no price is asked.
    const int inside = bought->lootHolder().GetTotalLootCount();
    ASSERT_GT(inside, 0);
    player.Wait(1);
    Tap(bought);
    player.WaitUntil("a piece out of it",
                     [&] { return !bought->isEnabled() || bought->lootHolder().GetTotalLootCount() < inside; });
    EXPECT_EQ(Purse().GetRuntimeCurrencyData()->hardCurrency, gems);
    EXPECT_FALSE(IsOpen("locked_object_panel"));
}

// Harbour Chain, the stage that the hold's card picks at level 6, sank a sloop with two guns at their first level in
// seconds, without a kill; the lost screen said only that bigger cannons would help. It now names the easier stages
// on the hold's card, where the same ship wins the Outer Wall.
TEST_F(SeaJourneyBattles, AStrongholdStageLostNamesTheEasierStagesOnTheHoldsCardWhereTheSameShipWinsOne) {
    Config()->islandAutoEntranceTime = 1e6F;
    Progress()->pirateLevel = 6;
    const auto openTheCard = [&] {
        OpenTheCardOf(PierceStronghold);
        player.WaitFor(Target::Text("Attack!"));
    };
    const auto fitTheSloop = [&] {
        player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
        Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_0_rarity_0", 1}, {"weapon_1_rarity_0", 1}}, 1, 1, true);
        Ship()->zoneObjectStats().MaxHp = 240;
        Ship()->zoneObjectStats().Hp = 240;
    };
    openTheCard();
    player.Tap(Target::Text("Attack!"));
    fitTheSloop();
    ASSERT_EQ(PlayerData()->currentStrongholdBattleId, "zone_stronghold_type_pierce_battle_2");
    Ship()->zoneObjectStats().Hp = 0;
    player.WaitFor("skirmish_lose_panel/sailButton");
    EXPECT_EQ(player.TextOf("skirmish_lose_panel/defeatText"),
              "This stage outguns your ship for now; she comes home with the hull she had before it. On "
              "the hold's card, tap an "
              "easier stage before Attack! To grow stronger, tap each gun on your ship's deck to feed it gunpowder, "
              "and build a bigger ship.");
    player.Tap("skirmish_lose_panel/sailButton");
    player.WaitUntil("home", [&] { return PlayerData()->currentLevelId == "camp_island_level"; });

    // The card's first stage is the easiest; chosen before Attack!, it is the one fought, and won with the same guns.
    openTheCard();
    player.Tap(Target::Text("Outer Wall"));
    player.Wait(0.5);
    player.Tap(Target::Text("Attack!"));
    fitTheSloop();
    EXPECT_EQ(PlayerData()->currentStrongholdBattleId, "zone_stronghold_type_pierce_battle_1");
    for (int second = 0; second < 90 && !IsOpen("skirmish_win_panel") && !IsOpen("skirmish_lose_panel"); ++second) {
        SteerAtTheNearestFoe();
    }
    EXPECT_TRUE(IsOpen("skirmish_win_panel")) << "the Outer Wall was not won";
}

/// Each later stage of a stronghold, stormed at the level that opens it by a captain who still sails the ship and
/// guns of level 1 that she may have by then, steered plainly: at the nearest foe, and around it at gun range. She
/// wins, and with about a third of her hull left: neither a walkover nor a wall.
TEST_F(SeaJourneyBattles, AStrongholdsLaterStagesAreWonAtTheLevelsThatOpenThemWithAGoodShareOfTheHullLost) {
    struct Case {
        const char* hold;
        int stage;
        int level;
        int ship;
        int guns;
    };
    const Case cases[] = {
        {PierceStronghold, 1, 6, 2, 2},                // the Harbour Chain: the sloop and two guns
        {PierceStronghold, 2, 8, 3, 3},                // the Keep: the cutter and three
        {"zone_stronghold_type_blast", 1, 10, 4, 4},   // the brig and four
        {"zone_stronghold_type_blast", 2, 12, 5, 5},   // the frigate and five
        {"zone_stronghold_type_impact", 1, 12, 5, 5},  // the frigate and five
        {"zone_stronghold_type_impact", 2, 14, 6, 6},  // the galleon and six
    };
    Config()->islandAutoEntranceTime = 1e6F;
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.hold) + " stage " + std::to_string(each.stage + 1) + " at level " +
                     std::to_string(each.level));
        GoTo("island_level_rev_0");
        Execute({.type = "UPDATE_SHIP", .output = "ship_level_" + std::to_string(each.ship)});
        player.PutTheLevelUpsAway();
        if (player.Sees("continueButton")) {
            player.Tap("continueButton");
            player.Wait(2);
        }
        Progress()->pirateLevel = each.level;
        OpenTheCardOf(each.hold);
        player.Tap("stronghold_enter_panel/levelsRoot/Stronghold_difficulty_component[" + std::to_string(each.stage) +
                   "]");
        player.Wait(0.5);
        player.Tap("attackButton");
        player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && Ship() && !FoesAfloat().empty(); });
        EntityFactory::EquipmentList guns;
        for (int gun = 0; gun < each.guns; ++gun) {
            guns.push_back({"weapon_" + std::to_string(gun % 3) + "_rarity_0", 1});
        }
        Get<EntityFactory>().AttachEquipments(Ship(), guns, 1, 1, true);
        const float hull = Ship()->zoneObjectStats().MaxHp;
        // Each fight draws on a stream of its own, so that a stage's outcome does not hang on the fights before it.
        Random::Seed(each.level * 10 + each.stage);
        int seconds = 0;
        for (; seconds < 90 && Ship() && Ship()->zoneObjectStats().Hp > 0 && !FoesAfloat().empty(); ++seconds) {
            SteerAtTheNearestFoe();
        }
        const float left = Ship() ? Ship()->zoneObjectStats().Hp : 0;
        EXPECT_TRUE(FoesAfloat().empty()) << FoesAfloat().size() << " afloat, " << left << " of " << hull << " left";
        EXPECT_GT(left, 0.15F * hull) << "a wall: " << left << " of " << hull << " left";
        EXPECT_LT(left, 0.55F * hull) << "a walkover: " << left << " of " << hull << " left";
        player.WaitFor("skirmish_win_panel");
        std::cerr << "  " << each.hold << " stage " << each.stage + 1 << " level " << each.level << ": " << left
                  << " of " << hull << " left after " << seconds << " s\n";
        player.Wait(1);
    }
}

}  // namespace
}  // namespace brinehold
