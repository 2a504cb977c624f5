/*
 * Runs a conversation as a list of lines and an index into it. StartDialog loads the list and
 * opens the panel, OnAppear shows the current line or closes the panel when none is left, and
 * Execute reveals the words and reads taps. A line's commands can start another conversation while
 * this one is advancing, which startedDialogs makes visible.
 */
#include "island/dialogs/DialogSystem.h"

#include <algorithm>

#include "app/base/constants/BindingPaths.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/presentation/DialogData.h"
#include "platform/async/Time.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/render/Input.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/dialogs_panel.h"

namespace brinehold {

void DialogSystem::Initialize() {
    guiService->GetPanelView(Constants::PANEL_ID_DIALOGS)->AssignController(this);
    interactable = true;
}

void DialogSystem::Execute() {
    // This also covers an empty list, and it guarantees that UpdateText below has a current line
    // to read.
    if (hasCompletedDialog()) {
        return;
    }
    // Zero is included so that the countdown ends just below it, with one last update that shows
    // all the words.
    if (dialogSpamDelay >= 0) {
        dialogSpamDelay -= Time::UnscaledDeltaTime();
        UpdateText();
    }
    if (!interactable || !Input::PointerWentDown()) {
        return;
    }
    if (dialogSpamDelay > 0) {
        dialogSpamDelay = 0;
        UpdateText();
    } else {
        MoveToNextDialog();
    }
}

void DialogSystem::StartDialog(const std::string& id) {
    dialogDatas = dataProvider->GetDialogs(id);
    index = 0;
    // MoveToNextDialog compares this count to notice that a command it ran has replaced the list.
    ++startedDialogs;
    guiService->OpenPanelView(Constants::PANEL_ID_DIALOGS, /*isGlobal=*/true);
}

void DialogSystem::CloseDialogPanel() {
    guiService->ClosePanelView(Constants::PANEL_ID_DIALOGS);
}

Ref<DialogData> DialogSystem::currentDialog() const {
    return hasCompletedDialog() ? nullptr : dialogDatas.at(index);
}

void DialogSystem::OnAppear() {
    if (hasCompletedDialog()) {
        CloseDialogPanel();
    } else {
        DisplayCurrentIdexedDialog();
    }
}

// Each call restarts the reveal and runs the line's start command, so a panel refresh does both
// again for the line on show.
void DialogSystem::DisplayCurrentIdexedDialog() {
    const Ref<DialogData> line = currentDialog();
    dialogSpamDelay = dataProvider->GetGameConfig()->dialogSpamDelay;
    // Without a portrait both side flags are false, and the image binding keeps its previous
    // value.
    const bool hasPortrait = !line->characterImage.empty();
    if (hasPortrait) {
        dataBinding->AddData(Constants::DATABINDING_DIALOG_CHARATER, line->characterImage);
    }
    dataBinding->AddData(Constants::DATABINDING_DIALOG_NAME, line->characterName)
        .AddData(Constants::DATABINDING_DIALOG_CHARACTER_LEFT, hasPortrait && line->characterSide == SideType::Left)
        .AddData(Constants::DATABINDING_DIALOG_CHARACTER_RIGHT, hasPortrait && line->characterSide == SideType::Right);
    commandSystem->Execute({}, line->onStartCommand, nullptr);
}

void DialogSystem::UpdateText() {
    std::vector<std::string> words = Strings::Split(Localization::Translate("Dialogs/" + currentDialog()->text), " ");
    const int total = static_cast<int>(words.size());
    // Words appear during the last second of the delay: with 8 words, 0.5 seconds left shows 4.
    // Above one second the product is negative and the clamp gives 0; below zero it caps the count
    // at 8.
    words.resize(std::clamp(Numbers::TruncateToInt((1 - dialogSpamDelay) * static_cast<float>(total)), 0, total));
    dataBinding->AddData(Constants::DATABINDING_DIALOG_TEXT, Strings::Join(" ", words));
}

void DialogSystem::MoveToNextDialog() {
    // Holding the line by reference keeps it usable for the tutorial trigger after the command,
    // which may have replaced dialogDatas.
    const Ref<DialogData> line = currentDialog();
    const int running = startedDialogs;
    commandSystem->Execute({}, line->onCompleteCommand, nullptr);
    tutorialService->Notify(line->tutorialTrigger);
    // Either of them may have begun the next conversation, whose first line must not be skipped.
    if (startedDialogs != running) {
        return;
    }
    // After the last line the index equals the list's size, so OnAppear closes the panel: with
    // three lines, 2 becomes 3.
    ++index;
    OnAppear();
}

}  // namespace brinehold
