/*
 * Offers two ways into the mailbox panel, both through OpenLetters: one HUD opens it during its
 * own set-up, the other waits for a click on its button. The second also listens for mail updates
 * and copies the mail system's answers onto its dot and the building's view state. Its
 * mailboxEntity is set for a real mailbox and emptied on clean-up, and both the click and the
 * badge code use it as their guard.
 */
#include "island_hud/buildings/MailboxHUDs.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactorySteps.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/mailbox/MailboxViewPresenter.h"
#include "ui/panel_ids/mailbox_panel.h"

namespace brinehold {

REGISTER_SCRIPT(MailboxHUD);
REGISTER_SCRIPT(MailboxIdleHUD);

namespace {

bool IsMailbox(const GameEntity& entity) {
    return entity.hasObjectData() && entity.typeId() == Constants::OBJECT_TYPE_MAILBOX;
}

void OpenLetters(GUIService& guiService, const Ref<GameEntity>& mailbox, const char* from) {
    // Sent before the panel is requested, so it is counted even when no panel comes back.
    AnalyticTracker::SendUiEvent("open_mailbox", from);
    guiService.ChangeState(Constants::GUI_STATE_ID_MAILBOX_PANEL);
    if (const auto panel = guiService.OpenPanelView<MailboxViewPresenter>(Constants::PANEL_ID_MAILBOX_PANEL)) {
        panel->SetData(mailbox);
    }
}

}  // namespace

void MailboxHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (!IsMailbox(*entity)) {
        ErrorReporting::RecordException("MAILBOX: HUD Setup", "Entity with object id: " + entity->objectId() +
                                                                  " is wrongly assigned to the mailbox hud.");
        return;
    }
    OpenLetters(*guiService, entity, "mailbox_hud");
}

void MailboxIdleHUD::Awake() {
    // The handler looks at the mailbox at click time, so this one registration serves whichever
    // mailbox Setup assigns later.
    openButton->onClick.Add(this, [this] {
        if (mailboxEntity) {
            OpenLetters(*guiService, mailboxEntity, "mailbox_idle_hud");
        }
    });
}

void MailboxIdleHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // Cleared before the check, so that a HUD set up again for a refused entity cannot go on
    // opening the previous mailbox.
    mailboxEntity = nullptr;
    if (!IsMailbox(*entity)) {
        notification->SetActive(false);
        return;
    }
    mailboxEntity = entity;
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_MAIL_UPDATE);
    UpdateBadge();
}

void MailboxIdleHUD::CleanUp() {
    HUD_Object::CleanUp();
    EventDispatcherService<>::Unsubscribe(this);
    mailboxEntity = nullptr;
}

void MailboxIdleHUD::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_MAIL_UPDATE) {
        UpdateBadge();
    }
}

void MailboxIdleHUD::UpdateBadge() {
    // A disabled mailbox keeps the dot and view it last had; neither is reset here.
    if (!mailboxEntity || !mailboxEntity->isEnabled()) {
        return;
    }
    // Unread letters drive the dot, while letters of either kind drive the view: a single letter
    // already read gives no dot but a "ready" box.
    notification->SetActive(mailBoxSystem->HasUnreadMessages());
    if (mailboxEntity->hasView()) {
        FactorySteps::SetViewState(*mailboxEntity, mailBoxSystem->HasMessages() ? "ready" : "idle");
    }
}

}  // namespace brinehold
