/*
 * Puts account states into the support service by hand, has the ban panel set itself up from them,
 * and reads back what the player would see: which part is shown, the reason, the time left and the
 * analytics event. The tests share a fixture whose constructor binds the services before it
 * creates the panel from its template, and whose destructor destroys the node tree again. A state
 * has to be written before Setup runs, since that call is what fills the panel.
 */
#include <string>
#include <vector>

#include "app/base/time/TimeService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online_ui/moderation/BanPanelViewPresenter.h"
#include "platform/inject/Container.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "support/OnlineTest.h"

namespace brinehold {
namespace {

class BanPanelTest : public OnlineTest {
protected:
    BanPanelTest() {
        Slot<Container>().BindSingle<CustomerSupportService>();
        Slot<Container>().BindSingle<TimeService>();
        root = Templates::Instantiate("panels/ban_panel");
        panel = root->GetScriptInChildren<BanPanelViewPresenter>(true);
    }

    ~BanPanelTest() override { root->Destroy(); }

    bool Shows(const std::string& name) const { return root->FindDescendant(name)->ActiveSelf(); }
    std::string TextOf(const std::string& name) const {
        return root->FindDescendant(name)->GetScript<Text>()->GetText();
    }
    std::int64_t Now() const { return Injected<TimeService>()->GetServerTime().ToUnixSeconds(); }

    Injected<CustomerSupportService> support;
    Handle<Node> root;
    Handle<BanPanelViewPresenter> panel;
};

TEST_F(BanPanelTest, EachStateShowsItsOwnPartWithItsReasonAndTimeAndIsMarkedSeen) {
    struct Case {
        std::string state;
        bool permanent;
        bool warning;
    };
    const std::vector<Case> cases = {
        {"WARNED", false, true},
        {"MUTED", false, false},
        {"MUTED_PERMANENTLY", true, false},
        {"BANNED", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        // The log is shared by all four passes, so it is emptied here to let the count below cover
        // this state's event alone.
        analytics->events.clear();
        // A warning or a permanent mute carries -1 for no end. The others end 3600 seconds from
        // now, and the time text is later compared with exactly 3600 seconds left.
        const std::int64_t expiry = test.permanent || test.warning ? -1 : Now() + 3600;
        support->playerstateData = PlayerStateData(test.state, "Rude words at the tavern", false, expiry);
        panel->Setup();

        EXPECT_EQ(Shows("warningState"), test.warning);
        EXPECT_EQ(Shows("muteAndBanState"), !test.warning);
        EXPECT_EQ(TextOf(test.warning ? "warningReasonText" : "muteAndBanReasonText"), "Rude words at the tavern");
        if (!test.warning) {
            EXPECT_EQ(TextOf("timeText"), test.permanent ? Localization::Translate("Report & Banning/Indefinitely")
                                                         : TimeService::GetFormattedTime(3600, true));
        }
        EXPECT_TRUE(support->GetPlayerStateData().informed);
        // Stops the test on a wrong count, because front() on an empty list would be undefined.
        ASSERT_EQ(analytics->events["ban_warning"].size(), 1U);
        EXPECT_EQ(analytics->events["ban_warning"].front().at("type"), test.state);
    }
}

TEST_F(BanPanelTest, AClearAccountFillsNothingAndSendsNothing) {
    support->playerstateData = PlayerStateData::Cleared();
    panel->Setup();
    EXPECT_FALSE(Shows("warningState"));
    EXPECT_FALSE(Shows("muteAndBanState"));
    EXPECT_TRUE(analytics->events["ban_warning"].empty());
}

}  // namespace
}  // namespace brinehold
