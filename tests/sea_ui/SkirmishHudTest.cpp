/*
 * Runs a small boss battle and checks what its HUD shows while SkirmishSystem referees it. The
 * fixture creates the player's ship, a boss and a minion, starts the referee and sends the event
 * that a level has loaded; the tests then open the HUD over that battle. Sinkings are staged by
 * flagging an entity and dispatching the destruction event, after which the referee has to execute
 * before the outcome can be read. The HUD needs some time to pass before its count follows.
 */
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/AllTables.h"
#include "entities/components/AllComponents.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea_ui/battle/ChallengeProgressViewPresenter.h"
#include "sea_ui/battle/SkirmishHudViewPresenter.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// A boss battle with one minion, as its map would bring it, under the referee.
class SkirmishHudTest : public FactoryTest {
protected:
    // The order matters here: the table rows must exist before Make can build objects from them,
    // the save must name the zone and the skirmish before the referee starts, and the ships must
    // stand in the zone before the load event goes out.
    SkirmishHudTest() {
        AddTemplate("hull", "<seaShip/>");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "me", "template": "hull", "statsId": "me"},
            {"objectId": "kraken", "typeId": "boss", "template": "hull", "statsId": "kraken"},
            {"objectId": "minion", "template": "hull", "statsId": "minion"}])");
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "me", "hp": 100, "hpCap": 100, "movementType": "Player", "groupId": ["player"]},
            {"statsId": "kraken", "hp": 200, "hpCap": 200, "groupId": ["deep"], "isDamageable": true,
             "equipmentList": [{"Key": "weapon_aoe_0_rarity_0", "Value": 0}, {"Key": "resist_0_rarity_0", "Value": 0}]},
            {"statsId": "minion", "hp": 50, "hpCap": 50, "groupId": ["deep"], "isDamageable": true,
             "equipmentList": [{"Key": "weapon_0_rarity_0", "Value": 0}]}])");
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([
            {"id": "deep", "battleType": "Boss", "name": "Battle/zone_stronghold_type_blast_1"}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
        save->currentSkirmishLevelId = "deep";
        // The player's ship is not kept in a member because the tests only ever sink or damage the
        // two enemies.
        Make("me");
        boss = Make("kraken");
        minion = Make("minion");
        referee.Initialize();
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, Zone);
    }

    // Pairs with Initialize in the constructor. The referee is a service fetched through Get and
    // not owned by the fixture, so it has to be shut down explicitly.
    ~SkirmishHudTest() override { referee.TearDown(); }

    Ref<GameEntity> Make(const std::string& id) { return factory.CreateZoneObject(id, Zone, "", {}, true); }

    Handle<SkirmishHudViewPresenter> Open() {
        return Get<GUIService>().OpenPanelView<SkirmishHudViewPresenter>("skirmish_hud");
    }

    // Returns the slider's value, which the bar keeps as a fraction from 0 to 1 and not as hit
    // points.
    float BossBar(const Handle<SkirmishHudViewPresenter>& hud) {
        return hud->GetNode().FindDescendant("bossHealthBarView")->Find("healthBar")->GetScript<Slider>()->Value();
    }

    SkirmishSystem& referee = Get<SkirmishSystem>();
    Ref<GameEntity> boss;
    Ref<GameEntity> minion;
};

TEST_F(SkirmishHudTest, TheBossBarShowsAFractionUnderTheBossesNameAndTheMinionsAreCounted) {
    // The damage is done before the HUD opens, so the bar must pick up the current state by itself
    // without a damage event: 50 of 200 gives 0.25.
    boss->zoneObjectStats().Hp = boss->zoneObjectStats().MaxHp / 4;
    const auto hud = Open();
    EXPECT_FLOAT_EQ(BossBar(hud), 0.25F);
    EXPECT_EQ(player.TextOf("bossNameText"), "Outer Wall");
    EXPECT_TRUE(player.Sees("resistanceImage"));
    EXPECT_TRUE(player.Sees("battleHudSceneObject"));
    EXPECT_FALSE(player.Sees("challengeHudSceneObject"));
    // The referee has to run before the count is known, and the short wait lets the HUD write it.
    // Boss and minion make 2, as the player's ship is not an enemy.
    referee.Execute();
    player.Wait(0.2);
    EXPECT_EQ(player.TextOf("battleEnemyCountText"), "2");
}

// The count stopped with the battle, so the sinking that won it was never counted: "1 left afloat" over the spoils.
TEST_F(SkirmishHudTest, TheSinkingThatWinsTheBattleLeavesNoneAfloatOnTheCount) {
    Open();
    referee.Execute();
    player.Wait(0.2);
    EXPECT_EQ(player.TextOf("battleEnemyCountText"), "2");
    for (const Ref<GameEntity>& enemy : {boss, minion}) {
        // The flag marks the entity as sunk and the event announces it. Both are set by hand,
        // since no shot is fired in this test.
        enemy->SetIsDestroyZoneEntity(true);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, enemy);
    }
    referee.Execute();
    // Without a win the count below would prove nothing about the last sinking, so the test stops
    // here if the battle goes on.
    ASSERT_TRUE(referee.IsWon());
    player.Wait(0.2);
    EXPECT_EQ(player.TextOf("battleEnemyCountText"), "0");
}

// A won challenge wears a tick beside its words, which pushed the longer one onto two lines: "Win within 240 /
// seconds".
TEST_F(SkirmishHudTest, AWonChallengeKeepsItsWordsOnOneLineBesideItsTick) {
    const auto hud = Open();
    const Handle<Node> card = hud->GetNode().FindDescendant("challengeHudSceneObject");
    // The fixture's battle is no challenge and keeps this card hidden, so it is switched on by
    // hand to have its text laid out.
    card->SetActive(true);
    const Handle<ChallengeProgressViewPresenter> line =
        GameUtils::CreateComponent(Get<DataProviderSystem>(), Constants::TEMPLATE_STRONGHOLD_CHALLENGE_COMPONENT,
                                   card->FindDescendant("challengeRoot"))
            ->GetScript<ChallengeProgressViewPresenter>();
    line->Setup(240, true, 37, true);
    player.Wait(0.1);
    ASSERT_TRUE(player.Sees("completedState"));
    // Takes the lines as they are wrapped on screen, after the wait above has given the layout
    // time to settle.
    const std::vector<std::string> lines = line->GetNode().Find("text")->GetScript<Text>()->ShownLines();
    EXPECT_EQ(lines.size(), 1U) << lines.front();
}

TEST_F(SkirmishHudTest, ASurrenderEndsTheBattleLostSoThatALastSinkingWinsNothing) {
    Open();
    player.Tap("surrenderButton");
    // Time stands still while the question is open. Declining must start it again and leave the
    // battle undecided.
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    player.Tap("denialButton");
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
    EXPECT_FALSE(referee.IsFinished());

    // Set by hand so that the check below can show that a surrender clears the fort flag.
    referee.SetIsFort(true);
    player.Tap("surrenderButton");
    player.Tap("confirmationButton");
    EXPECT_TRUE(referee.IsFinished());
    EXPECT_FALSE(referee.IsWon());
    EXPECT_FALSE(referee.GetIsFort());
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_SKIRMISH_LOSE_PANEL));

    // Sinking both enemies would normally win the battle. As it is already finished as lost, the
    // referee must not open the win panel over the lose panel.
    for (const Ref<GameEntity>& enemy : {boss, minion}) {
        enemy->SetIsDestroyZoneEntity(true);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, enemy);
    }
    referee.Execute();
    EXPECT_FALSE(Get<GUIService>().IsPanelOpen(Constants::PANEL_SKIRMISH_WIN_PANEL));
}

}  // namespace
}  // namespace brinehold
