/*
 * Shows the loading screen template by itself and checks that it follows its data model and the
 * static progress values. The fixture binds the model before the template is shown, so that the
 * screen's scripts can find it. Tests then set values, step frames and read the widgets back.
 */
#include "app/base/constants/EventIds.h"
#include "platform/core/BuildInfo.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"
#include "support/EventRecorder.h"
#include "support/platform/WidgetTest.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/loading/AsyncProgress.h"

namespace brinehold {
namespace {

class LoadingScreenTest : public WidgetTest {
protected:
    LoadingScreenTest() {
        Slot<Container>().BindSingle<ApplicationInfoDataModel>();
        Show(R"(<use template="gui/loading_screen"/>)");
    }

    // Members are built before the constructor's body runs, so this one exists before the model is
    // bound and must not be used ahead of that.
    Injected<ApplicationInfoDataModel> model;
};

TEST_F(LoadingScreenTest, ShowsTheProgressAndCatchesUpAfterBeingHidden) {
    EXPECT_EQ(Get<Text>("appVersion").GetText(), "v" + BuildInfo::Version() + " c");
    canvas->SetActive(false);
    // A hidden screen holds no listener. After it is shown again the count must be exactly 1,
    // which also rules out subscribing twice.
    EXPECT_EQ(model->userId.OnChanged.Count(), 0u);

    // The screen is hidden during these changes and cannot hear them, so it has to read the values
    // when it wakes. Progress 1 of 4 puts the slider at 0.25, which a float holds exactly.
    model->configurationVersion.SetValue("0.27.0");
    AsyncProgress::SetMaxProgress(4);
    AsyncProgress::SetCurrentProgress(1);
    AsyncProgress::SetProgressText("Connecting...");
    canvas->SetActive(true);
    StepFrames();
    EXPECT_EQ(Get<Text>("appVersion").GetText(), "v" + BuildInfo::Version() + " c0.27.0");
    EXPECT_EQ(Get<Text>("loadingText").GetText(), "Connecting...");
    EXPECT_EQ(Get<Slider>("progressBar").Value(), 0.25f);
    EXPECT_EQ(model->userId.OnChanged.Count(), 1u);
}

// The raw id is for a player who writes to support: it says what it is, and takes little room.
TEST_F(LoadingScreenTest, ThePlayersIdIsSmallAndLabelledAndShowsOnlyOnceThereIsOne) {
    StepFrames();
    EXPECT_FALSE(Get<Text>("userId").IsActiveAndEnabled());

    model->userId.SetValue("3d28e37d83751a9d4ff9feaefeb054ec");
    StepFrames();
    const Text& id = Get<Text>("userId");
    EXPECT_TRUE(id.IsActiveAndEnabled());
    EXPECT_EQ(id.GetText(), "3d28e37d83751a9d4ff9feaefeb054ec");
    // This is the row with both the caption and the id, and as a whole it must be lower than the
    // loading text.
    const Rect label = RectOf("userIdRow");
    EXPECT_LT(label.height, RectOf("loadingText").height);
    bool labelled = false;
    for (const Handle<Text>& text : canvas->FindDescendant("userIdRow")->GetScriptsInChildren<Text>()) {
        labelled = labelled || text->GetText() == "Player ID";
    }
    EXPECT_TRUE(labelled);
    EXPECT_TRUE(Overflowing().empty());
}

TEST_F(LoadingScreenTest, AFailedStartCanBeTriedAgainUnlessTheGameIsTooOld) {
    EventRecorder<> reloads{Constants::EVENT_RELOAD_GAME};
    model->loadingError.SetValue(true);
    StepFrames(FramesPerSecond);
    Tap("retryButton");
    EXPECT_EQ(reloads.ids.size(), 1u);

    // The loading error is still set, so the demand for an update has to win over it. The recorder
    // keeps the first reload, hence the count stays at 1.
    model->forceUpdate.SetValue(true);
    StepFrames(FramesPerSecond);
    Tap("retryButton");
    EXPECT_EQ(reloads.ids.size(), 1u);
    EXPECT_TRUE(Overflowing().empty());
}

}  // namespace

}  // namespace brinehold
