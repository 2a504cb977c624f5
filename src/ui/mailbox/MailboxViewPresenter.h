/*
 * Declares the mailbox panel, whose rows exist only while it is shown: appearing and refreshing
 * build them, disappearing clears them. The entity from SetData plays no part in the list and
 * serves only the return to the island.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class GUIService;
class GameEntity;
class MailBoxSystem;
class ObjectSelectorHUDSystem;

/// Lists the letters in the camp's mailbox.
class MailboxViewPresenter : public PanelPresenter {
public:
    void SetData(const Ref<GameEntity>& entity) { mailboxEntity = entity; }
    /// Goes back to the island.
    void OnCloseButton();

    // The letters come from the mailbox system, so SetData may be called before or after the panel
    // appears.
    void OnAppear() override { BuildRows(); }
    void OnRefresh() override { BuildRows(); }
    void OnDisappear() override { rows.Clear(); }

    /// The building whose HUD opened the panel.
    Ref<GameEntity> mailboxEntity;

private:
    void Awake() override;
    void BuildRows();

    Child<Button> closeButton{this, "closeButton"};
    Child<Node> content{this, "content"};
    Child<Node> emptyInfo{this, "emptyInfo"};
    Child<Node> messagesRoot{this, "messagesRoot"};
    Injected<GUIService> guiService;
    Injected<ObjectSelectorHUDSystem> objectSelector;
    Injected<MailBoxSystem> mailBoxSystem;
    // Holds the row views only; clearing it deletes no letters.
    PooledRows rows;
};

}  // namespace brinehold
