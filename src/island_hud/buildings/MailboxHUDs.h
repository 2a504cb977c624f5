#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class GUIService;
class MailBoxSystem;

/// Selecting the mailbox opens its letters.
class MailboxHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Injected<GUIService> guiService;
};

/// The badge over the mailbox: a dot while a letter is unread, and a full box while any are kept. The dot opens the
/// letters too, since it looks like a button and stands over whatever grows behind the mailbox.
class MailboxIdleHUD : public HUD_Object, public IEventListener<> {
public:
    void Awake() override;
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& eventId) override;

private:
    void UpdateBadge();

    Child<Node> notification{this, "notification"};
    Child<Button> openButton{this, "openButton"};
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<GUIService> guiService;

    Ref<GameEntity> mailboxEntity;
};

}  // namespace brinehold
