/*
 * Checks the helper behind the PvP reward chest and league icons: progress as fraction and text,
 * the icon of a league, and the mail that delivers a league's prize. The fixture binds the
 * services and hands over small league and grid object tables, and the tests then change the
 * config, the player or the current profile and ask the helper again. The expected values follow
 * from those tables, so changing a row there changes what several tests mean.
 */
#include "online_ui/pvp/PvpRewardHelper.h"

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeProfileData.h"
#include "island/mail/MailBoxSystem.h"
#include "online/pvp/PvpService.h"
#include "platform/inject/Container.h"
#include "platform/render/Sprites.h"
#include "support/OnlineTest.h"

namespace brinehold {
namespace {

class PvpRewardHelperTest : public OnlineTest {
protected:
    PvpRewardHelperTest() {
        Container& container = Slot<Container>();
        container.BindSingle<PvpService>();
        container.BindSingle<SpriteAtlasService>();
        container.BindSingle<MailBoxSystem>();
        container.BindSingle<PvpRewardHelper>();
        config->pvpRewardMaxTicks = 5;
        // Bronze covers 0 to 49 trophies and Silver starts at 50, where a MaxTrophies of 0 stands
        // for no upper bound: the tests look up Silver with 60. Silver's reward id is missing from
        // the chest table below on purpose.
        GiveTable<PvpLeagueDataRoot>("pvp_league_data_root", R"([
            {"LeagueId": "BronzeLeague", "SubLeagueId": "BronzeLeague0", "MinTrophies": 0, "MaxTrophies": 49,
             "RewardId": "league_chest_0", "LeagueIcon": "ui_icon_league_bronze"},
            {"LeagueId": "SilverLeague", "SubLeagueId": "SilverLeague0", "MinTrophies": 50, "MaxTrophies": 0,
             "RewardId": "no_such_chest", "LeagueIcon": "ui_icon_league_silver"}])");
        for (const char* key :
             {"resource_grid_objects_data_root", "equipment_grid_objects_data_root", "ship_grid_objects_data_root"}) {
            // These tables exist but are empty, which leaves the chest table as the one place
            // where a reward id can be found.
            GiveTable<GridObjectDataRoot>(key, "[]");
        }
        GiveTable<GridObjectDataRoot>("chest_grid_objects_data_root",
                                      R"([{"objectId": "league_chest_0", "icon": "chest_bronze"}])");
        Injected<SpriteAtlasService>()->InitializeSpriteAtlases(Sprites::Atlases());
    }

    Injected<PvpRewardHelper> helper;
    Injected<PvpService> pvp;
};

TEST_F(PvpRewardHelperTest, TheChestBarNeverLooksFullUnlessAskedAndThenAnEmptiedChestLooksFull) {
    struct Case {
        int wins;
        bool full;
        float fraction;
        const char* text;
    };
    // With five ticks, 5 wins without the full flag are held at 4/5, while 9 wins with it are
    // capped at 5/5. Zero wins with the flag read as 5/5, the chest that was just emptied, but 3
    // wins give 3/5 either way.
    for (const Case& c : {Case{0, false, 0.0F, "0/5"}, Case{0, true, 1.0F, "5/5"}, Case{3, false, 0.6F, "3/5"},
                          Case{3, true, 0.6F, "3/5"}, Case{5, false, 0.8F, "4/5"}, Case{9, true, 1.0F, "5/5"}}) {
        const PvpRewardHelper::Progress progress = helper->GetProgress(c.wins, c.full);
        EXPECT_FLOAT_EQ(progress.fraction, c.fraction) << c.wins << (c.full ? " full" : " plain");
        EXPECT_EQ(progress.text, c.text) << c.wins << (c.full ? " full" : " plain");
    }
    // The current progress takes its wins from the player's data instead of an argument.
    player->pvpWinsCount = 2;
    EXPECT_EQ(helper->GetCurrentProgress(false).text, "2/5");
}

TEST_F(PvpRewardHelperTest, AChestWithoutTicksIsShownEmptyRatherThanDividedByNothing) {
    // Zero ticks would make the fraction 3/0, so the helper has to answer 0 before it divides,
    // even when asked for a full bar.
    config->pvpRewardMaxTicks = 0;
    const PvpRewardHelper::Progress progress = helper->GetProgress(3, true);
    EXPECT_FLOAT_EQ(progress.fraction, 0.0F);
    EXPECT_EQ(progress.text, "0/0");
}

TEST_F(PvpRewardHelperTest, ACaptainIsUnrankedWithoutAProfileOrTrophiesWhoeverLeagueIsShown) {
    const auto spriteOf = [](const PvpRewardHelper::LeagueIcon& icon) { return icon.sprite ? icon.sprite->name : ""; };
    // No profile has been set yet, which has to give the unranked icon and an empty name.
    EXPECT_EQ(helper->GetCurrentLeagueIcon().name, "");
    EXPECT_EQ(spriteOf(helper->GetCurrentLeagueIcon()), "ui_icon_league_none");
    const Ref<PvpLeagueData> silver = Injected<DataProviderSystem>()->GetLeagueDataForTrophyCount(60);
    // A null league also gives an empty name, so without this check the next expectations could
    // pass for the wrong reason.
    ASSERT_TRUE(silver);
    EXPECT_EQ(helper->GetLeagueIcon(silver).name, "");

    pvp->currentProfileData = MakeRef<RuntimeProfileData>();
    EXPECT_EQ(helper->GetLeagueIcon(silver).name, "") << "no trophies on the local captain's profile";
    EXPECT_EQ(helper->GetCurrentLeagueIcon().name, "");

    // The league passed in is the same as before; what changes the answer is the local profile
    // going from 0 to 60 trophies.
    pvp->currentProfileData->trophyCount = 60;
    EXPECT_NE(helper->GetLeagueIcon(silver).name, "");
    EXPECT_EQ(spriteOf(helper->GetLeagueIcon(silver)), "ui_icon_league_silver");
    EXPECT_EQ(helper->GetCurrentLeagueIcon().name, helper->GetLeagueIcon(silver).name);
    EXPECT_EQ(helper->GetLeagueIcon(nullptr).name, "");
}

TEST_F(PvpRewardHelperTest, AFullChestPostsTheLeaguesPrizeAndAnUnknownPrizePostsNothing) {
    DataProviderSystem* data = Injected<DataProviderSystem>().Get();
    // Silver's prize is in no table and the second call has no league at all. Both must leave the
    // mailbox empty, so they run before the valid prize is sent.
    helper->SendRewardToMailbox(data->GetLeagueDataForTrophyCount(60));
    helper->SendRewardToMailbox(nullptr);
    EXPECT_TRUE(player->messages.empty());

    // Ten trophies fall in Bronze, whose chest has a row, and the mail's icon comes from that row.
    helper->SendRewardToMailbox(data->GetLeagueDataForTrophyCount(10));
    ASSERT_EQ(player->messages.size(), 1U);
    EXPECT_EQ(player->messages[0]->templateId, Constants::MAIL_TEMPLATE_ID_PVP_REWARD);
    ASSERT_EQ(player->messages[0]->payload.size(), 1U);
    EXPECT_EQ(player->messages[0]->payload[0].gridObjectId, "league_chest_0");
    EXPECT_EQ(player->messages[0]->payload[0].icon, "chest_bronze");
    EXPECT_EQ(player->messages[0]->payload[0].quantity, 1);
}

}  // namespace
}  // namespace brinehold
