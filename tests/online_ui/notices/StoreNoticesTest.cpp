/*
 * Opens the update and review panels from their templates, presses their buttons and checks that
 * the store page is opened. Show keeps the created node in the fixture, where the tests look up
 * children and the destructor cleans up.
 */
#include "app/base/constants/DataKeys.h"
#include "data/store/DatabaseService.h"
#include "online_ui/notices/ReviewPanelViewPresenter.h"
#include "online_ui/notices/UpdateNotificationPanelViewPresenter.h"
#include "platform/device/Device.h"
#include "platform/scene/Templates.h"
#include "support/OnlineTest.h"

namespace brinehold {
namespace {

class StoreNoticesTest : public OnlineTest {
protected:
    template <class Presenter>
    Handle<Presenter> Show(const char* address) {
        // Overwrites the previous root without destroying it, so a test calls this once.
        root = Templates::Instantiate(address);
        return root->GetScriptInChildren<Presenter>(true);
    }

    ~StoreNoticesTest() override {
        // The root stays null when a test ends before Show has run.
        if (root) {
            root->Destroy();
        }
    }

    Handle<Node> root;
    const std::string storePage = "https://play.google.com/store/apps/details?id=com.orvanto.brinehold";
};

TEST_F(StoreNoticesTest, TheUpdateNoticeShowsOnlyWhenSetUpAndSendsThePlayerToTheGamesStorePage) {
    const auto panel = Show<UpdateNotificationPanelViewPresenter>("panels/update_notification_panel");
    EXPECT_FALSE(root->FindDescendant("versionUpdate")->ActiveInHierarchy());
    panel->SetupVersionUpdate();
    EXPECT_TRUE(root->FindDescendant("versionUpdate")->ActiveInHierarchy());
    // URLs are counted from here, so entries already in the list do not matter.
    const size_t before = Device::OpenedUrls().size();
    panel->OnUpdateButton();
    ASSERT_EQ(Device::OpenedUrls().size(), before + 1);
    EXPECT_EQ(Device::OpenedUrls().back(), storePage);
}

TEST_F(StoreNoticesTest, RatingTheGameNotesItSoThatTheReviewIsNotAskedAgain) {
    // Makes sure the flag starts unset; otherwise the final check would prove nothing about the
    // button.
    EXPECT_FALSE(Injected<DatabaseService>()->Get<bool>(Constants::DB_KEY_STORE_REVIEW_COMPLETE, false));
    const auto panel = Show<ReviewPanelViewPresenter>("panels/review_panel");
    const size_t before = Device::OpenedUrls().size();
    panel->OnRateButton();
    ASSERT_EQ(Device::OpenedUrls().size(), before + 1);
    EXPECT_EQ(Device::OpenedUrls().back(), storePage);
    EXPECT_TRUE(Injected<DatabaseService>()->Get<bool>(Constants::DB_KEY_STORE_REVIEW_COMPLETE, false));
}

}  // namespace
}  // namespace brinehold
