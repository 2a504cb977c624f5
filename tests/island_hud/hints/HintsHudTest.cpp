#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"
#include "platform/widgets/Localization.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

constexpr char Content[] = "hints_hud/canvas/content";
constexpr char Close[] = "hints_hud/canvas/content/closeButton";

/// A new player ashore on the first island, where Pip gives tips.
class HintsHudTest : public GameTest {
protected:
    /// Waits until the bubble has typed the whole hint.
    void WaitForHint(const std::string& hintId) {
        const std::string text = Localization::Translate("Hint/" + hintId);
        player.WaitUntil("the hint " + hintId, [&] { return player.Sees(Content) && player.TextOf(Content) == text; });
    }

    void Publish(bool enabled) {
        Get<IGameServices>().MessageBrokerService().Publish(HintsTutorialEvent{.IsEnabled = enabled});
    }
};

TEST_F(HintsHudTest, TheHintsOfThePirateLevelComeInTurnAndRoundAgain) {
    WaitForHint("HintLevel0");
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 3;
    WaitForHint("HintLevel2");
    WaitForHint("HintLevel3");
    WaitForHint("HintLevel2");
}

// Pip told a new captain to merge for the whole opening, long after the first merge.
TEST_F(HintsHudTest, TheMergeTipEndsWithTheFirstPirateLevel) {
    WaitForHint("HintLevel0");
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 1;
    WaitForHint("HintLevel1");
    for (int level = 1; level < Get<DataProviderSystem>().GetMaxPirateLevel(); ++level) {
        EXPECT_FALSE(Lists::Contains(Get<DataProviderSystem>().GetPirateLevelData(level)->hints, "HintLevel0"))
            << "at level " << level;
    }
}

TEST_F(HintsHudTest, AHintWavedAwayMakesRoomForTheNextAndTheTutorialSilencesThemAll) {
    WaitForHint("HintLevel0");
    player.Tap(Close);
    EXPECT_FALSE(player.Sees(Content));
    WaitForHint("HintLevel0");

    Publish(false);
    player.WaitUntilGone("hints_hud/canvas");
    Publish(true);
    player.WaitFor(Content);
}

}  // namespace
}  // namespace brinehold
