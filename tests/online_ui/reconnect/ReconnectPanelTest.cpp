/*
 * Steps the instantiated reconnect panel through frames and checks the countdown text, which of
 * its two buttons is on show, and how often the retry action runs. The fixture builds the panel
 * from its template and destroys it again; a test calls Setup to start a count, steps frames, and
 * calls the button handlers directly.
 */
#include <vector>

#include <gmock/gmock.h>

#include "online_ui/reconnect/ReconnectPanelViewPresenter.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Text.h"
#include "support/OnlineTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

class ReconnectPanelTest : public OnlineTest {
protected:
    ReconnectPanelTest() {
        root = Templates::Instantiate("panels/reconnect_panel");
        panel = root->GetScriptInChildren<ReconnectPanelViewPresenter>(true);
    }

    ~ReconnectPanelTest() override { root->Destroy(); }

    bool Shows(const char* name) const { return root->FindDescendant(name)->ActiveInHierarchy(); }
    std::string TimerText() const { return root->FindDescendant("timerText")->GetScript<Text>()->GetText(); }

    Handle<Node> root;
    Handle<ReconnectPanelViewPresenter> panel;
};

TEST_F(ReconnectPanelTest, TheCountGoesDownByTheSecondThenOffersTheRetryWhichRunsOnce) {
    int retries = 0;
    panel->Setup(3, [&] { ++retries; });
    std::vector<std::string> texts = {TimerText()};
    EXPECT_FALSE(Shows("retryButton"));
    EXPECT_TRUE(Shows("timerButton"));
    // Reads the text in the middle of each second, clear of its edges: after 0.5, 1.5 and 2.5
    // seconds it is 02s, 01s and 00s.
    for (int second = 0; second < 3; ++second) {
        StepFrames(FramesPerSecond / 2);
        texts.push_back(TimerText());
        StepFrames(FramesPerSecond / 2);
    }
    // Two frames beyond the three seconds leave room for the switch to the retry button. The count
    // running out does not itself run the action.
    StepFrames(2);
    EXPECT_THAT(texts, testing::ElementsAre("03s", "02s", "01s", "00s"));
    EXPECT_EQ(TimerText(), "00s");
    EXPECT_TRUE(Shows("retryButton"));
    EXPECT_FALSE(Shows("timerButton"));
    EXPECT_EQ(retries, 0);
    panel->OnRetryButton();
    EXPECT_EQ(retries, 1);
}

TEST_F(ReconnectPanelTest, ClosingEarlyNeverRetriesAndARetryWithoutAnActionOnlyCloses) {
    int retries = 0;
    panel->Setup(3, [&] { ++retries; });
    StepFrames(FramesPerSecond / 2);
    EXPECT_EQ(TimerText(), "02s");
    panel->OnCloseButton();
    StepFrames(3 * FramesPerSecond);
    EXPECT_EQ(retries, 0);

    panel->Setup(3, {});
    EXPECT_FALSE(Shows("retryButton")) << "a new count hides the retry again";
    EXPECT_NO_THROW(panel->OnRetryButton());
}

}  // namespace
}  // namespace brinehold
