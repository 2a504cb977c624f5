/*
 * Sends letters through the mailbox system, opens the mailbox and checks what it shows against
 * what remains in the player's messages. The usual path leaves one letter in the box and taps it
 * open, so a change to the letter's template has to come before that. A letter is used up by
 * closing it or by running its command, but one with enclosures that were not collected stays.
 */
#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Widgets.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

class MailboxTest : public GameTest {
protected:
    // Clearing the messages first leaves one row, so the tap on the row's template name can mean
    // no other letter. An empty templateId stands for the fixture's own letter; another id may
    // belong to no template at all.
    void Read(std::vector<RuntimePlayerMessagePayloadData> payload = {}, const std::string& templateId = {}) {
        record->messages.clear();
        Get<MailBoxSystem>().SendMessage(templateId.empty() ? letter->objectId : templateId, std::move(payload));
        gui.ChangeState(Constants::GUI_STATE_ID_MAILBOX_PANEL, true);
        player.Tap("template_mailbox_mail_component");
    }

    // The base class is built before these members, so the services can be fetched here. The
    // records are the ones the game works on, and checks see its changes without fetching them
    // again.
    GUIService& gui = Get<GUIService>();
    Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    Ref<MailTemplateData> letter = Get<DataProviderSystem>().GetMailTemplateData("fleetKickMessage");
};

TEST_F(MailboxTest, APlainLetterIsThrownAwayOnceRead) {
    Read();
    EXPECT_TRUE(player.Sees("textPart"));
    player.Tap("mailbox_letter_panel/closeButton");
    EXPECT_TRUE(record->messages.empty());
    EXPECT_TRUE(player.Sees("emptyInfo"));
}

TEST_F(MailboxTest, EnclosuresComeBeforeACommandAndGetTheirIcons) {
    letter->command = "vibrate";
    // The first enclosure names no icon and gets its object id, wood_2, as one; the second asks
    // for rope_1 and keeps it. The quantities 5 and 1 cover both kinds of label.
    Read({{.gridObjectId = "wood_2", .quantity = 5}, {.gridObjectId = "rope_0", .icon = "rope_1", .quantity = 1}});
    EXPECT_FALSE(player.Sees("commandPart"));
    EXPECT_EQ(player.TextOf("rewardParent"), "5 Twine") << "a single one shows its name instead of a number";
    EXPECT_EQ(record->messages.at(0)->payload.at(0).icon, "wood_2");
    EXPECT_EQ(record->messages.at(0)->payload.at(1).icon, "rope_1");
}

TEST_F(MailboxTest, ALetterFromARetiredTemplateStillShowsWhatItEncloses) {
    Read({{.gridObjectId = "wood_2", .quantity = 5}, {.gridObjectId = "retired_object", .quantity = 1}}, "retired");
    EXPECT_TRUE(player.Sees("rewardPart"));
    EXPECT_TRUE(player.Sees("collectButton"));
    // The known enclosure shows its 5 and the retired one adds no text. Without a template there
    // is nothing to take a title from, so that stays empty.
    EXPECT_EQ(player.TextOf("rewardParent"), "5");
    EXPECT_EQ(player.TextOf("mailbox_letter_panel/titleText"), "");

    player.Tap("mailbox_letter_panel/closeButton");
    EXPECT_EQ(record->messages.size(), 1u) << "nothing has been taken yet";
    EXPECT_GE(reports.Take("No mail template retired"), 1);
    EXPECT_EQ(reports.Take("could not find sprite with id ."), 1) << "the enclosure that no longer exists";
}

// The story pays several letters of one kind, alike to the word: the one that held the spare gun could not be told.
TEST_F(MailboxTest, LettersOfOneKindSayEachWhatItEncloses) {
    // Read would clear the messages and open a letter, but here three must lie side by side in the
    // list.
    record->messages.clear();
    Get<MailBoxSystem>().SendMessage("storyQuestReward", {{.gridObjectId = "weapon_0_rarity_0", .quantity = 1}});
    Get<MailBoxSystem>().SendMessage("storyQuestReward", {{.gridObjectId = "wood_2", .quantity = 3}});
    Get<MailBoxSystem>().SendMessage(letter->objectId, {});
    gui.ChangeState(Constants::GUI_STATE_ID_MAILBOX_PANEL, true);
    player.WaitFor("template_mailbox_mail_component");
    const std::string gun = Localization::Translate("GridObjects/weapon_0_rarity_0");
    // With an empty translation the check below would look for no more than the bare words before
    // the name.
    ASSERT_FALSE(gun.empty());
    EXPECT_TRUE(player.Sees(Target::Text("Inside: " + gun)));
    EXPECT_TRUE(player.Sees(Target::Text("Inside: 3 x " + Localization::Translate("GridObjects/wood_2"))));
    // The two checks above would not notice a third line for the letter without enclosures, so the
    // lines on screen are counted too.
    int told = 0;
    for (const VisibleWidget& widget : Widgets::Visible()) {
        told += widget.text.starts_with("Inside:") ? 1 : 0;
    }
    EXPECT_EQ(told, 2) << "a letter that encloses nothing says nothing of it";
}

TEST_F(MailboxTest, ACommandLetterClosesBothPanelsAndIsUsedUp) {
    letter->command = "vibrate";
    Read();
    // This one tap has to close the letter and the mailbox and remove the message; closeButton is
    // not touched.
    player.Tap("commandButton");
    EXPECT_EQ(gui.CurrentStateId(), Constants::GUI_STATE_ID_LEVEL_HUD);
    EXPECT_FALSE(player.Sees("mailbox_letter_panel"));
    EXPECT_TRUE(record->messages.empty());
}

}  // namespace

}  // namespace brinehold
