/*
 * Shows one letter in one of three layouts and settles what becomes of it on closing. Setup picks
 * the layout and marks the letter read. Plain text and the command button set isReadyForDeletion,
 * and OnDisappear deletes a letter that carries this flag. Collecting hands the message to the
 * mailbox system, whose callback closes both panels.
 */
#include "ui/mailbox/LetterViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "entities/GameEntity.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/mailbox/MailTexts.h"
#include "ui/mailbox/MailboxViewPresenter.h"
#include "ui/panel_ids/mailbox_letter_panel.h"
#include "ui/panel_ids/mailbox_panel.h"

namespace brinehold {

REGISTER_SCRIPT(LetterViewPresenter);

void LetterViewPresenter::Setup(const Ref<RuntimePlayerMessageData>& messageData) {
    message = messageData;
    letter = MailTexts::TemplateOf(*dataProvider, *message);
    titleText->SetText(MailTexts::Title(*letter));
    dateText->SetText(MailTexts::Date(*message));

    // Rewards win over a command, and a command over plain text, so exactly one part is active. A
    // letter with both a reward and a command shows no command button.
    const bool hasRewards = !message->payload.empty() || !letter->rewardId.empty();
    const bool hasCommand = !hasRewards && !letter->command.empty();
    rewardPart->SetActive(hasRewards);
    commandPart->SetActive(hasCommand);
    textPart->SetActive(!hasRewards && !hasCommand);
    if (hasRewards) {
        ShowRewards();
    } else if (hasCommand) {
        commandDescription->SetText(MailTexts::Body(*letter));
    } else {
        // A plain letter asks for nothing but reading, so it is flagged at once and goes when the
        // panel closes.
        message->isReadyForDeletion = true;
        textDescription->SetText(MailTexts::Body(*letter));
    }

    AnalyticTracker::SendUiEvent("read_letter", Constants::PANEL_ID_MAILBOX_PANEL);
    message->isRead = true;
}

void LetterViewPresenter::OnDisappear() {
    // The message is null if no Setup came since the last disappearance. Deletion has to precede
    // the resets below, because it needs the id.
    if (message && message->isReadyForDeletion) {
        mailBoxSystem->DeleteMessage(message->messageId);
    }
    message = nullptr;
    letter = nullptr;
    rewardViews.Clear();
}

void LetterViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { CloseButtonHandler(); });
    collectButton->onClick.Add(this, [this] { CollectButtonHandler(); });
    commandButton->onClick.Add(this, [this] { CommandButtonHandler(); });
}

void LetterViewPresenter::ShowRewards() {
    rewardDescription->SetText(MailTexts::Body(*letter));
    // For a letter with rewards the deletion flag also means they have been collected, so
    // reopening such a letter shows the marker instead of the button.
    ShowCollected(message->isReadyForDeletion);

    // Setup may run again while the panel is up; without this the new rewards would join the old
    // ones.
    rewardViews.Clear();
    if (!letter->rewardId.empty()) {
        AddReward(letter->iconKey, letter->rewardQuantity, letter->rewardId);
    }
    for (RuntimePlayerMessagePayloadData& line : message->payload) {
        const Ref<GridObjectData> object = dataProvider->GetGridObjectData(line.gridObjectId);
        // A missing icon is taken from the object's record and written into the message itself,
        // hence the non-const reference. Without a record it stays empty.
        if (line.icon.empty() && object) {
            line.icon = object->icon;
        }
        AddReward(line.icon, line.quantity, line.gridObjectId);
    }
}

void LetterViewPresenter::AddReward(const std::string& icon, int quantity, const std::string& objectId) {
    const auto view =
        rewardViews.Add<QuestRewardViewPresenter>(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, rewardParent);
    // A quantity of 5 is passed as 5, but 1 is passed as 0.
    view->Setup(spriteAtlasService->GetSprite(icon), quantity > 1 ? quantity : 0);
    // A single thing shows no number, so it says what it is.
    if (dataProvider->GetGridObjectData(objectId)) {
        view->ShowName(Localization::Translate("GridObjects/" + objectId));
    }
}

void LetterViewPresenter::ShowCollected(bool collected) {
    collectButton->SetActive(!collected);
    collectedMarker->SetActive(collected);
}

void LetterViewPresenter::CloseButtonHandler() {
    guiService->ClosePanelView(Constants::PANEL_ID_MAILBOX_LETTER_PANEL);
}

void LetterViewPresenter::CollectButtonHandler() {
    // A copy, since closing forgets the message while the mailbox system is still at work on it.
    mailBoxSystem->TrySpawnMessagePayload(Ref<RuntimePlayerMessageData>(message), [this] {
        // Both steps wait for the mailbox system's callback; until it comes, the panel stays as it
        // was.
        ShowCollected(true);
        CloseWithMailbox();
    });
}

void LetterViewPresenter::CommandButtonHandler() {
    // The flag must be set before closing, since OnDisappear reads it to decide on the deletion.
    message->isReadyForDeletion = true;
    // Copied because closing leads to OnDisappear, which lets go of the template that holds the
    // string.
    const std::string command = letter->command;
    CloseWithMailbox();
    AnalyticTracker::SendUiEvent("open", Constants::PANEL_ID_MAILBOX_PANEL);
    commandSystem->Execute({}, command, nullptr);
}

void LetterViewPresenter::CloseWithMailbox() {
    // The letter goes first; the mailbox's own close handler then brings back the building's HUD.
    CloseButtonHandler();
    guiService->GetPanelView<MailboxViewPresenter>(Constants::PANEL_ID_MAILBOX_PANEL)->OnCloseButton();
}

}  // namespace brinehold
