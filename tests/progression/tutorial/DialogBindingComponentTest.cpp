#include <string>

#include "app/base/constants/BindingPaths.h"
#include "data/records/enums/TutorialDialogType.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widgets.h"
#include "support/GameTest.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/tutorial_panel.h"

namespace brinehold {
namespace {

/// Marlow's words at the foot of the screen, and the tutorial's pointing finger.
class DialogBindingComponentTest : public GameTest {
protected:
    /// As a step does: the words first, and then the panel that shows them.
    DialogBindingComponentTest() {
        Say(TutorialDialogType::InformationDialog);
        Get<GUIService>().OpenPanelView(Constants::PANEL_VIEW_ID_TUTORIAL, /*isGlobal=*/true);
        player.Step(2);
    }

    void Say(TutorialDialogType type) {
        binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, type);
        binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_TEXT_PATH, std::string("Drag a log onto its twin."));
        player.Step(2);
    }

    Rect Words() { return player.RectOf("informationDialog"); }

    /// The hand as it is drawn.
    Rect Hand() {
        const Handle<Node> finger = Scene::Find("finger_pointer");
        for (const VisibleWidget& widget : Widgets::Visible()) {
            if (finger && widget.node->IsChildOf(*finger) && widget.sprite == "icon_hand") {
                return widget.rect;
            }
        }
        return {};
    }

    DataBindingService& binding = Get<DataBindingService>();
    FactoryGUI& fingers = Get<FactoryGUI>();
};

// The hand of a finger that pointed at something just above Marlow's words hung down over them; and words that had
// slid aside along the foot once stayed aside for all the words after them.
TEST_F(DialogBindingComponentTest, MarlowsWordsMakeWayForAFingerThatWouldHideThemAndStartAtTheFootAgain) {
    const Rect home = Words();
    fingers.PointFingerToScreenPos({home.Center().x, home.YMax() + 20}, 0);
    // From the frame on which the finger comes, and all the way that it bobs.
    for (int frame = 0; frame < 40; ++frame) {
        player.Step(1);
        ASSERT_FALSE(Hand().IsEmpty());
        ASSERT_FALSE(Hand().Overlaps(Words())) << "frame " << frame;
    }
    // Along the foot where there is room, as here, or else up at the top of the screen.
    EXPECT_TRUE(Words().y > home.YMax() || (Words().y == home.y && Words().x != home.x)) << "out of the hand's way";

    // The next words start at the foot, and a finger at the top of the screen leaves them there.
    fingers.DisablePointerFinger();
    Say(TutorialDialogType::None);
    Say(TutorialDialogType::InformationDialog);
    EXPECT_EQ(Words(), home);
    fingers.PointFingerToScreenPos({home.Center().x, Words().YMax() + 300}, 0);
    player.Step(2);
    EXPECT_FALSE(Hand().IsEmpty());
    EXPECT_EQ(Words(), home);
}

}  // namespace
}  // namespace brinehold
