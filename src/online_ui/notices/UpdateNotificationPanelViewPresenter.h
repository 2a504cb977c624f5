#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

/// Tells the player that the save comes from a newer build of the game, and sends them to the store for it. It cannot
/// be closed: the older build must not play on with the newer save.
class UpdateNotificationPanelViewPresenter : public Script {
public:
    void SetupVersionUpdate();
    void OnUpdateButton();

private:
    void Awake() override;

    Child<Node> versionUpdate{this, "versionUpdate"};
    Child<Button> updateButton{this, "updateButton"};
};

}  // namespace brinehold
