#include <algorithm>
#include <string>

#include "app/base/constants/WorldIds.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "online/pvp/PvpService.h"
#include "platform/render/Screen.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/pvp_lose_panel.h"
#include "ui/panel_ids/pvp_win_panel.h"

namespace brinehold {
namespace {

constexpr char DuelMap[] = "pvp_battle_level_0";

/// A captain takes on the other captains at sea, one duel at a time, from the PvP panel.
class PvpBattleJourney : public IslandTest {
protected:
    PvpBattleJourney() {
        Progress()->pirateLevel = Config()->pvpPirateLevelUnlock;
        // Odessa's third chapter opens the duels with this.
        player.RunCommand("ui_enable_pvp_hud");
        Get<PvpService>().FetchOpponents({});
        player.WaitUntil("the rivals", [&] { return !Get<PvpService>().currentMatchmakingOpponents.empty(); });
    }

    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }
    Ref<RuntimeProfileData> Rival() { return Get<PvpService>().currentOpponentProfileData; }
    int Tokens() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->battleTokensCurrency; }

    /// From the HUD's button to the duel map, through the quick battle of the PvP panel.
    void SailIntoADuel() {
        player.Tap("open_pvp_panel");
        player.WaitFor("pvp_panel/quickBattleButton");
        player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
        player.Tap("pvp_panel/quickBattleButton");
        player.WaitFor("pvp_enter_panel/battleButton");
        player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
        const int tokens = Tokens();
        player.Tap("battleButton");
        player.WaitUntil("the duel", [&] { return PlayerData()->currentLevelId == DuelMap && Ship(); });
        player.WaitFor("pvp_hud/surrenderButton");
        EXPECT_EQ(Tokens(), tokens - Config()->pvpBattleTokensCost);
        EXPECT_EQ(player.TextOf("opponentNameText"), Rival()->playerName);
    }

    /// Holds the thumb at the middle of the screen and pushes it the given way, in screen pixels.
    void Steer(Vector2 push, double seconds) {
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        player.Drag(middle, Vector2{middle.x + push.x, middle.y + push.y}, seconds);
    }
};

TEST_F(PvpBattleJourney, ACaptainSinksARivalsShipAndTakesTheTrophiesHome) {
    ShipData()->CurrentHp = Get<RuntimeShipDataService>().GetShipMaxBoostedHp() / 2;
    SailIntoADuel();
    // What the hull held when the match was joined; it mends a little at home while the captain picks a rival.
    const float hullBefore = ShipData()->PreviousHp;
    EXPECT_LT(hullBefore, Get<RuntimeShipDataService>().GetShipMaxBoostedHp());
    EXPECT_FLOAT_EQ(Ship()->zoneObjectStats().Hp, Get<RuntimeShipDataService>().GetShipMaxBoostedHp())
        << "a duel is fought on a mended hull";
    const Ref<RuntimeProfileData> rival = Rival();
    const int trophies = PlayerData()->pvpTrophieCount;
    const auto ships = Get<SceneSystem>().GetAllEntitiesWithType(Constants::OBJECT_TYPE_PVP_OPPONENT);
    ASSERT_EQ(ships.size(), 1U);
    const Ref<GameEntity> rivalShip = ships.front();
    EXPECT_EQ(rivalShip->opponent().runtimeProfileData->id, rival->id);

    // The raft has been refitted for the fight: heavy guns, and a hull that takes a beating.
    Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_0_rarity_3", 5}, {"weapon_1_rarity_3", 5}}, 1, 1, true);
    Ship()->zoneObjectStats().MaxHp = Ship()->zoneObjectStats().Hp = ShipData()->CurrentHp = 5000;
    // The rival waits in the west; the guns fire by themselves once it is in reach.
    Steer({-300, 40}, 2);
    player.WaitUntil(
        "the rival to sink", [&] { return rivalShip->isDestroyZoneEntity() || !rivalShip->isEnabled(); }, 80);
    player.WaitUntil("the result", [&] { return IsOpen(Constants::PANEL_PVP_WIN_PANEL); });
    EXPECT_EQ(player.TextOf("trophiesWonText"), "+" + std::to_string(rival->trophiesToWin));
    EXPECT_EQ(PlayerData()->pvpTrophieCount, trophies + rival->trophiesToWin) << "the server booked the win";
    EXPECT_EQ(PlayerData()->pvpWinsCount, 1);
    player.WaitUntil("the chest's progress", [&] {
        return player.TextOf("pvp_win_panel/chestProgressText") == "1/" + std::to_string(Config()->pvpRewardMaxTicks);
    });

    player.Tap("pvp_win_panel/confirmButton");
    EXPECT_FLOAT_EQ(ShipData()->CurrentHp, hullBefore) << "the duel neither costs nor mends the hull";
    player.WaitUntil("home", [&] { return PlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID; });
    EXPECT_FALSE(IsOpen(Constants::PANEL_PVP_WIN_PANEL));
    EXPECT_EQ(PlayerData()->pvpLastMatchId, "");
}

// The words of the loss say what becomes of the hull: a captain told she was patched as good as before found her
// half mended at home.
TEST_F(PvpBattleJourney, ACaptainWhoStrikesTheirColoursLosesTrophiesAndSailsHome) {
    ShipData()->CurrentHp = Get<RuntimeShipDataService>().GetShipMaxBoostedHp() / 2;
    SailIntoADuel();
    const float hullBefore = ShipData()->PreviousHp;
    const Ref<RuntimeProfileData> rival = Rival();
    const int trophies = PlayerData()->pvpTrophieCount;
    player.Tap("pvp_hud/surrenderButton");
    player.Tap("confirmationButton");
    player.WaitUntil("the result", [&] { return IsOpen(Constants::PANEL_PVP_LOSE_PANEL); });
    EXPECT_EQ(player.TextOf("trophiesLostText"), "-" + std::to_string(rival->trophiesToLose));
    EXPECT_EQ(PlayerData()->pvpTrophieCount, std::max(0, trophies - rival->trophiesToLose));
    EXPECT_TRUE(
        player.Sees(Target::Text("Your ship limps home, her hull as it was before the fight. Tap each gun on "
                                 "your ship's deck to feed it gunpowder, or build a bigger ship, and sail again.")));
    player.Tap("pvp_lose_panel/confirmButton");
    EXPECT_FLOAT_EQ(ShipData()->CurrentHp, hullBefore);
    player.WaitUntil("home", [&] { return PlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID; });
    EXPECT_EQ(PlayerData()->pvpWinsCount, 0);
}

TEST_F(PvpBattleJourney, ASunkShipLosesTheDuel) {
    SailIntoADuel();
    Steer({-300, 40}, 2);
    player.WaitUntil(
        "the result", [&] { return IsOpen(Constants::PANEL_PVP_LOSE_PANEL); }, 80);
    EXPECT_TRUE(Ship() == nullptr || Ship()->isDestroyZoneEntity());
}

}  // namespace
}  // namespace brinehold
