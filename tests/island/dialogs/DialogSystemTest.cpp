/*
 * Plays dialogs from lines put straight into the dialog table and checks, tap by tap, which
 * speaker, text and portrait the panel shows and when it closes.
 */
#include "island/dialogs/DialogSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/presentation/DialogData.h"
#include "data/store/DatabaseService.h"
#include "platform/device/Assets.h"
#include "platform/widgets/Localization.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class DialogSystemTest : public GameTest {
protected:
    void AddLine(const DialogData& line) {
        Get<DatabaseService>()
            .GetTyped<Ref<DialogDataRoot>>("dialog_data_root")
            ->root.push_back(MakeRef<DialogData>(line));
    }

    void TapAnywhere() { player.Tap(Vector2(900, 700)); }
    bool IsOpen() { return Get<GUIService>().IsPanelOpen("dialogs_panel"); }

    DialogSystem& dialogs = Get<DialogSystem>();
};

TEST_F(DialogSystemTest, ATapCompletesALineAndTheNextMovesOn) {
    Assets::Add("text/en/chat.txt", "Dialogs/Greeting = Ahoy there!\n");
    // The text is added in English only, so the line shown under French is the English one.
    Localization::SetLanguage("fr");
    // At 60 no letter has appeared by the first check, so the full text seen after the tap is the
    // tap's doing.
    Get<DataProviderSystem>().GetGameConfig()->dialogSpamDelay = 60;
    AddLine({.characterName = "Marlow", .dialogId = "chat", .text = "Greeting", .characterImage = "icon_pirate"});
    AddLine({.characterName = "Pip", .dialogId = "chat", .text = "Greeting"});
    dialogs.StartDialog("chat");
    player.Wait(0.1);
    player.WaitFor("rightPortrait");
    EXPECT_EQ(player.TextOf("dialogName"), "Marlow");
    EXPECT_EQ(player.TextOf("dialogText"), "");

    TapAnywhere();
    EXPECT_EQ(player.TextOf("dialogText"), "Ahoy there!");
    dialogs.ToggleInteractable(false);
    // Marlow's line is already complete, so this tap would bring up Pip if touches were let in.
    TapAnywhere();
    EXPECT_EQ(player.TextOf("dialogName"), "Marlow");

    dialogs.ToggleInteractable(true);
    TapAnywhere();
    EXPECT_EQ(player.TextOf("dialogName"), "Pip");
    player.WaitUntilGone("rightPortrait");
    // The first tap completes Pip's line; the second finds no line after it and closes the panel.
    TapAnywhere();
    TapAnywhere();
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogSystemTest, ADialogWithoutLinesClosesItself) {
    dialogs.StartDialog("nothing_to_say");
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace brinehold
