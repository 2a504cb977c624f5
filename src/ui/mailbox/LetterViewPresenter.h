/*
 * Declares the panel for a single letter, whose state lasts from Setup to OnDisappear. Setup fills
 * the message and its template, the button handlers work on them, and OnDisappear empties both
 * along with the reward rows.
 */
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GUIService;
class MailBoxSystem;
class SpriteAtlasService;
struct MailTemplateData;
struct RuntimePlayerMessageData;

/// An open letter: plain text, rewards to collect, or a button that runs a command. Once it has been read, collected or
/// run, closing it throws it away.
class LetterViewPresenter : public PanelPresenter {
public:
    // Call this on the opened panel before its buttons can be used. It changes the message it is
    // given: isRead becomes true, and a letter without rewards or command is flagged for deletion
    // as well.
    void Setup(const Ref<RuntimePlayerMessageData>& messageData);

    void OnDisappear() override;

private:
    void Awake() override;
    void ShowRewards();
    void AddReward(const std::string& icon, int quantity, const std::string& objectId);
    // The button and the marker exclude each other: one is active exactly when the other is not.
    void ShowCollected(bool collected);

    void CloseButtonHandler();
    void CollectButtonHandler();
    void CommandButtonHandler();
    void CloseWithMailbox();

    Child<Text> titleText{this, "titleText"};
    Child<Text> dateText{this, "dateText"};
    Child<Button> closeButton{this, "closeButton"};

    Child<Node> textPart{this, "textPart"};
    Child<Text> textDescription{this, "textDescription"};

    Child<Node> rewardPart{this, "rewardPart"};
    Child<Text> rewardDescription{this, "rewardDescription"};
    Child<Node> rewardParent{this, "rewardParent"};
    Child<Button> collectButton{this, "collectButton"};
    Child<Node> collectedMarker{this, "collectedMarker"};

    Child<Node> commandPart{this, "commandPart"};
    Child<Text> commandDescription{this, "commandDescription"};
    Child<Button> commandButton{this, "commandButton"};

    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<CommandSystem> commandSystem;

    // The list row passes in its own reference, so the flags set here are set on the mailbox's
    // message.
    Ref<RuntimePlayerMessageData> message;
    // Found through MailTexts::TemplateOf, which supplies a blank template for an unknown id, so
    // it is not null between Setup and OnDisappear.
    Ref<MailTemplateData> letter;
    PooledRows rewardViews;
};

}  // namespace brinehold
