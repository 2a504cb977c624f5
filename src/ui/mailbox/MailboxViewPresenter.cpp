/*
 * Builds the list of letters from the mailbox system and, on closing, returns to the HUD of the
 * building it belongs to. The list is made anew each time, so first showing and refresh share one
 * path.
 */
#include "ui/mailbox/MailboxViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "island/mail/MailBoxSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/mailbox/MailComponentViewPresenter.h"
#include "ui/panel_ids/mailbox_panel.h"

namespace brinehold {

REGISTER_SCRIPT(MailboxViewPresenter);

void MailboxViewPresenter::OnCloseButton() {
    AnalyticTracker::SendUiEvent("close_mailbox", Constants::PANEL_ID_MAILBOX_PANEL);
    guiService->ClosePanelView(Constants::PANEL_ID_MAILBOX_PANEL);
    // The entity must have been given through SetData by now. The open letter also comes this way
    // when it closes the mailbox with itself.
    objectSelector->ShowIdleHUDForEntity(mailboxEntity);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
}

void MailboxViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
}

void MailboxViewPresenter::BuildRows() {
    // Without this a refresh would add every letter a second time.
    rows.Clear();
    const auto& messages = mailBoxSystem->GetMessageData();
    // The list and the empty notice take turns: exactly one of them is active.
    content->SetActive(!messages.empty());
    emptyInfo->SetActive(messages.empty());
    for (const Ref<RuntimePlayerMessageData>& message : messages) {
        rows.Add<MailComponentViewPresenter>(Constants::TEMPLATE_MAILBOX_MAIL_COMPONENT, messagesRoot)->Setup(message);
    }
}

}  // namespace brinehold
