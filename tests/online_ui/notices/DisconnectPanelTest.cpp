#include "app/base/gestures/LevelGestureService.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "island/dialogs/DialogSystem.h"
#include "online_ui/notices/DisconnectPanelViewPresenter.h"
#include "platform/inject/Container.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/controls/Button.h"
#include "support/OnlineTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

class DisconnectPanelTest : public OnlineTest {
protected:
    DisconnectPanelTest() {
        Container& container = Slot<Container>();
        container.BindSingle<LevelGestureService>();
        container.BindSingle<ZoneGestureService>();
        container.BindSingle<DialogSystem>();
        root = Templates::Instantiate("panels/disconnect_panel");
        panel = root->GetScriptInChildren<DisconnectPanelViewPresenter>(true);
    }

    ~DisconnectPanelTest() override { root->Destroy(); }

    Handle<Node> root;
    Handle<DisconnectPanelViewPresenter> panel;
};

TEST_F(DisconnectPanelTest, TryAgainIsOffWhileCallsAreCanceledAndBackAfterAFailure) {
    const Handle<Button> button = root->FindDescendant("tryAgainButton")->GetScript<Button>();
    EXPECT_TRUE(button->Interactable());
    panel->OnTryAgainButton();
    EXPECT_FALSE(button->Interactable());
    // This fixture has no account services for the cloud to start again with, so the restart itself fails here. The
    // failure is reported rather than swallowed, and the panel, which blocks all play, offers try again once more.
    StepFrames(3 * FramesPerSecond);
    EXPECT_EQ(reports.Take("[PvP] Disconnection Error"), 1);
    EXPECT_TRUE(button->Interactable());
}

}  // namespace
}  // namespace brinehold
