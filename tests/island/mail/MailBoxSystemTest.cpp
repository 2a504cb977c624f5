/*
 * Sends letters built from the "noRoom" template on the camp island, then collects them either
 * straight through the mailbox system or by tapping through the letter screen. Goods are then
 * looked for in the crate set down on the grid, equipment and figureheads in the ship's records,
 * and rejected ids in the reports. The fixture empties the mailbox first, so the counts in the
 * tests start from zero. Collecting has two signs of success, the callback and the letter's
 * deletion flag, and the shared helper insists that they agree.
 */
#include "island/mail/MailBoxSystem.h"

#include "app/base/constants/ScreenIds.h"
#include "data/records/economy/LootData.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/components/LootHolderComponent.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::Field;

class MailBoxSystemTest : public IslandTest {
protected:
    MailBoxSystemTest() {
        GoTo("camp_island_level");
        mail.DebugClearAll();
    }

    // Takes the last entry of the mailbox's list as the letter just sent, so it depends on
    // SendMessage appending.
    Ref<RuntimePlayerMessageData> Send(MailBoxSystem::Payload payload) {
        mail.SendMessage("noRoom", std::move(payload));
        return mail.GetMessageData().back();
    }

    /// Returns whether the letter gave up its contents.
    bool Collect(const Ref<RuntimePlayerMessageData>& letter) {
        bool completed = false;
        // The callback has to run before this call returns: it writes to a local captured by
        // reference, and the flag is compared right after.
        mail.TrySpawnMessagePayload(letter, [&] { completed = true; });
        EXPECT_EQ(letter->isReadyForDeletion, completed);
        return completed;
    }

    // Returns a copy, so taking loot out later does not change it. The crate must already stand on
    // the grid, so call this after a successful Collect.
    std::vector<Loot> InCrate() { return Find("order_change_crate")->lootHolder().remainingLoot; }

    // Bound before the constructor's body runs, which is why the body can use it. It is fetched
    // before GoTo, so the system has to outlive the change of level.
    MailBoxSystem& mail = Get<MailBoxSystem>();
};

TEST_F(MailBoxSystemTest, LettersCountOnlyFromTheMailboxLevelOn) {
    const auto letter = Send({});
    Progress()->pirateLevel = Config()->mailboxMinLevel - 1;
    EXPECT_FALSE(mail.HasMessages());
    EXPECT_FALSE(mail.HasUnreadMessages());
    // Raises the level from one below the minimum to exactly the minimum, so the bound is
    // inclusive.
    ++Progress()->pirateLevel;
    EXPECT_TRUE(mail.HasUnreadMessages());
    letter->isRead = true;
    EXPECT_FALSE(mail.HasUnreadMessages());
    EXPECT_TRUE(mail.HasMessages());
}

// Collecting takes the mailbox away with the letter, back to the island where the goods land; the other letters wait
// for the next visit.
TEST_F(MailBoxSystemTest, SeveralOfOneObjectComeInACrateFromTheLetterScreen) {
    Send({{.gridObjectId = "wood_5", .quantity = 3}});
    const auto later = Send({{.gridObjectId = "rope_1", .quantity = 1}});
    Get<GUIService>().ChangeState("mailbox_state", true);
    player.Tap("template_mailbox_mail_component");
    player.Tap("mailbox_letter_panel/collectButton");
    player.WaitUntil("the letter to go", [&] { return mail.GetMessageData().size() == 1; });
    // The letter left over must be the second one, which shows that the tap opened the first.
    EXPECT_EQ(mail.GetMessageData().front(), later);
    EXPECT_FALSE(later->isRead);
    EXPECT_FALSE(player.Sees("mailbox_letter_panel"));
    EXPECT_FALSE(player.Sees("mailbox_panel"));
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), Constants::GUI_STATE_ID_LEVEL_HUD);
    EXPECT_EQ(HudOf(mail.GetMailboxEntity()), "mailbox_idle_hud");

    const Ref<GameEntity> crate = Find("order_change_crate");
    // Each run of the command takes out one piece, so the quantity of 3 needs three runs before
    // three "wood_5" can be counted.
    for (int taps = 0; taps < 3; ++taps) {
        Execute("take_out_loot", crate);
    }
    EXPECT_EQ(CountOf("wood_5"), 3);
}

TEST_F(MailBoxSystemTest, TheTemplatesRewardJoinsThePayloadAndEmptyIdsAreReported) {
    Tables().GetMailTemplateData("noRoom")->rewardId = "rope_2";
    Tables().GetMailTemplateData("noRoom")->rewardQuantity = 2;
    ASSERT_TRUE(Collect(Send({{.gridObjectId = "wood_1", .quantity = 1}, {.quantity = 1}})));
    // One matcher for each of two entries: the payload's own "wood_1" first, then the template's
    // reward, known by its amount of 2. The entry without an id adds nothing to the crate, yet
    // does not stop the letter from being collected.
    EXPECT_THAT(InCrate(), ElementsAre(Field(&Loot::objectId, "wood_1"), Field(&Loot::amount, 2)));
    EXPECT_EQ(reports.Take("empty id"), 1);
}

TEST_F(MailBoxSystemTest, EquipmentAndFigureheadsBecomeThePlayersAndSurviveARestart) {
    ASSERT_TRUE(Collect(Send({{.gridObjectId = "weapon_0_rarity_2", .quantity = 1}})));
    ASSERT_TRUE(Collect(Send({{.gridObjectId = "blast_figurehead_2", .quantity = 1}})));
    EXPECT_EQ(ShipData()->NewEquipments.size(), 1u);
    EXPECT_EQ(ShipData()->NewFigureheads.size(), 1u);
    player.Restart();
    EXPECT_EQ(CountOf("weapon_0_rarity_2"), 1);
    EXPECT_EQ(CountOf("blast_figurehead_2"), 1);
}

TEST_F(MailBoxSystemTest, APirateComesInACrateAndJoinsTheCrewAsItIsEmptied) {
    // A reference to the live list, so the size has to be noted before the letter is collected.
    const auto& crew = Get<RuntimeCrewDataService>().GetRuntimeCrewData()->availableCrewMembers;
    const std::size_t before = crew.size();
    ASSERT_TRUE(Collect(Send({{.gridObjectId = "crew_member_harvester_r_1", .quantity = 1}})));
    ASSERT_THAT(InCrate(), ElementsAre(Field(&Loot::objectId, "crew_member_harvester_r_1")));
    Execute("take_out_loot", Find("order_change_crate"));
    ASSERT_EQ(crew.size(), before + 1);
    EXPECT_EQ(crew.back()->id, "crew_member_harvester_r_1");
}

TEST_F(MailBoxSystemTest, ALetterThatCannotBeCollectedIsKept) {
    EXPECT_FALSE(Collect(Send({{.gridObjectId = "no_such_thing", .quantity = 1}})));
    EXPECT_EQ(reports.Take("no_such_thing"), 1);

    const auto letter = Send({{.gridObjectId = "wood_5", .quantity = 1}});
    FillGrid();
    // A refusal leaves the deletion flag unset, so the same letter can be tried again on the other
    // island below.
    EXPECT_FALSE(Collect(letter));
    GoTo("island_level_0");
    EXPECT_FALSE(Collect(letter));
}

TEST_F(MailBoxSystemTest, APayloadKeepsOnlyTheGridObjectsOfALootTable) {
    // "sc" is no grid object and is dropped with its 5, so only "wood_2" with its quantity of 4 is
    // left.
    Tables().GetLootData("crate_0_loot")->guaranteedObjectLoot = {{"sc", 5}, {"wood_2", 4}};
    const auto payload = mail.CreatePayloadDataForLootId("crate_0_loot");
    ASSERT_EQ(payload.size(), 1u);
    EXPECT_EQ(payload.at(0).icon, "wood_2");
    EXPECT_EQ(payload.at(0).quantity, 4);
}

}  // namespace
}  // namespace brinehold
