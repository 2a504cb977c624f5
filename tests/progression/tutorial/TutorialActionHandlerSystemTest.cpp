#include "progression/tutorial/TutorialActionHandlerSystem.h"

#include <string>

#include "app/base/Constants.h"
#include "app/base/events/EventDispatcherService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/json/Json.h"
#include "platform/render/Screen.h"
#include "platform/widgets/RectTransform.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/MaskBindingComponent.h"
#include "progression/tutorial/TutorialService.h"
#include "support/GameTest.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

class TutorialActionHandlerSystemTest : public GameTest {
protected:
    void Run(std::vector<std::string> list) { actions.HandleActions(list); }
    bool AllCellsLocked(bool locked) {
        for (const Ref<GameEntity>& cell : Get<GridService>().grid->cells.Values()) {
            if (cell->cell().lockCell != locked) {
                return false;
            }
        }
        return true;
    }

    TutorialActionHandlerSystem& actions = Get<TutorialActionHandlerSystem>();
    CameraService& camera = Get<CameraService>();
};

TEST_F(TutorialActionHandlerSystemTest, EachActionRunsOnItsOwnAndAFailureIsReportedWithoutStoppingTheRest) {
    Run({"lockCamera", "no such action", "lookAtPos?3", "unlockCell?99_99", "lockCamera?now", "lockGrid"});
    EXPECT_TRUE(camera.lockCamera);
    EXPECT_TRUE(AllCellsLocked(true));
    EXPECT_EQ(reports.Take("[TUTORIAL] TutorialActionHandlerSystem Error"), 2) << "the two broken arguments";

    Run({"setCameraZoom?plenty", "unlockGrid", "unlockCamera"});
    EXPECT_EQ(reports.Take("setCameraZoom: Error Parsing plenty"), 1);
    EXPECT_TRUE(AllCellsLocked(false));
    EXPECT_FALSE(camera.lockCamera);
}

TEST_F(TutorialActionHandlerSystemTest, TheGameIsNotSavedByATutorialWhileItStillLoads) {
    LevelPersistentSystem& persistence = Get<LevelPersistentSystem>();
    Run({"lockPersistence"});
    Get<TutorialService>().isGameInitialising = true;
    Run({"forceSaveGame"});
    EXPECT_FALSE(persistence.enablePersistence);
    Get<TutorialService>().isGameInitialising = false;
    Run({"forceSaveGame"});
    EXPECT_TRUE(persistence.enablePersistence);
}

TEST_F(TutorialActionHandlerSystemTest, ADropNamesItsTileTypeToTheTutorial) {
    TutorialService& tutorials = Get<TutorialService>();
    tutorials.availableTutorials = {
        MakeRef<ActiveTutorial>(FromJson<Ref<TutorialData>>(R"({"id":"drop","trigger":"go"})", "test"))};
    tutorials.allTutSteps = {FromJson<Ref<TutorialStep>>(
        R"({"id":"drop","index":0,"successTrigger":"droppedOnTileType?grid_sand"})", "test")};
    Run({"notifyTutorial?go"});
    player.Step(2);
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ENTITY_DROP_TO_CELL, "grid");
    EXPECT_TRUE(tutorials.IsTutorialActive());
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ENTITY_DROP_TO_CELL, "grid_sand");
    player.Step(2);
    EXPECT_FALSE(tutorials.IsTutorialActive());
}

TEST_F(TutorialActionHandlerSystemTest, TheMaskIsPlacedByItsAnchorOnTheReferenceScreen) {
    DataBindingService& binding = Get<DataBindingService>();
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH,
                    std::optional<Services::Rect>(Services::Rect(0, 0, 200, 100)));
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, UIAnchor::Center);
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH, std::pair<std::string, std::string>());
    Get<GUIService>().OpenPanelView(Constants::PANEL_VIEW_ID_TUTORIAL, true);
    player.Step(2);
    const auto mask = Get<GUIService>()
                          .GetPanelView<GUIPanelView>(Constants::PANEL_VIEW_ID_TUTORIAL)
                          ->GetView("mask")
                          ->GetScript<MaskBindingComponent>();
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH,
                    std::optional<Services::Rect>(Services::Rect(0, 0, 200, 100)));
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, UIAnchor::Center);
    ASSERT_TRUE(mask->mask);
    EXPECT_FLOAT_EQ(mask->mask->x, 860);
    EXPECT_FLOAT_EQ(mask->mask->y, 490);
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH, std::optional<Services::Rect>());
    EXPECT_FALSE(mask->mask);

    // A named view gives its own rectangle; one pinned by its top edge is lit from that edge down.
    const Handle<RectTransform> box = mask->GetScript<RectTransform>();
    ASSERT_TRUE(box);
    box->SetPivot({0.5f, 1.0f});
    binding.AddData(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH,
                    std::pair<std::string, std::string>(Constants::PANEL_VIEW_ID_TUTORIAL, "mask"));
    ASSERT_TRUE(mask->mask);
    ASSERT_GT(mask->mask->height, 0);
    const float top = box->GetNode().Position().y / Screen::Size().y * 1080;
    EXPECT_NEAR(mask->mask->y + mask->mask->height, top, 0.5f);
    Get<GUIService>().ClosePanelView(Constants::PANEL_VIEW_ID_TUTORIAL);
}

}  // namespace

}  // namespace brinehold
