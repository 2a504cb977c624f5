/*
 * Feeds variants to the experiment as its success handler would get them, then looks at the two
 * places where they show: the flag in the "bh_settings" context and the version of the
 * configuration in the database. Join only registers a variant; the configuration is applied when
 * ConfigIsSwitched is called, so that call comes last in each test.
 */
#include "data/abtests/PP6DropOffABTest.h"

#include "accounts/abtests/ABTestInstanceData.h"
#include "data/records/config/ApplicationConfig.h"
#include "framework/context/Context.h"
#include "platform/device/Assets.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

class PP6DropOffABTestTest : public TablesTest {
protected:
    PP6DropOffABTestTest() {
        Context::GetInstance().CreateContext("bh_settings");
        // The version 9.9 marks the variant's configuration, and ConfigIsSwitched knows it by
        // that.
        Assets::Add("Data/pp6_drop_off/app_config_data.json", R"({"version": "9.9"})");
    }

    void Join(const std::string& variantData) {
        const auto instance = MakeRef<ABTestInstanceData>();
        instance->variantData = JsonValue::Parse(variantData);
        experiment.RegisterSuccessHandler(instance);
    }

    bool ConfigIsSwitched() {
        experiment.ApplyConfig();
        return database->Get<Ref<ApplicationConfig>>("app_config_data")->version == "9.9";
    }

    // An empty optional means that no flag is stored, which the tests tell apart from a stored
    // false.
    static std::optional<bool> Setting() {
        return Context::GetInstance().GetData<bool>("bh_settings", "pp6_drop_off_data");
    }

    PP6DropOffABTest experiment;
};

TEST_F(PP6DropOffABTestTest, TheVariantSwitchesTheConfigurationDespiteUnknownKeys) {
    Join(R"({"other": 1, "pp6_drop_off_data": "TRUE"})");
    EXPECT_TRUE(reports.Logged("AB test other from test ab_test_pp6_drop_off is not implemented."));
    EXPECT_EQ(Setting(), true);
    EXPECT_TRUE(ConfigIsSwitched());
}

TEST_F(PP6DropOffABTestTest, AValueThatIsNoFlagLeavesTheStoredOne) {
    // Neither a null instance nor a null variant may throw. Then false is stored, and the number 1
    // is refused, so the flag stays false instead of becoming true or empty.
    experiment.RegisterSuccessHandler(nullptr);
    Join("null");
    Join(R"({"pp6_drop_off_data": false})");
    Join(R"({"pp6_drop_off_data": 1})");
    EXPECT_TRUE(reports.Logged("Cannot parse AB test variant pp6_drop_off_data value 1 to bool."));
    EXPECT_EQ(Setting(), false);
    EXPECT_FALSE(ConfigIsSwitched());
}

TEST_F(PP6DropOffABTestTest, LeavingTheTestForgetsTheVariant) {
    Join(R"({"pp6_drop_off_data": true})");
    experiment.ExitTestHandler("key", experiment.TestSlug());
    EXPECT_EQ(Setting(), std::nullopt);
    EXPECT_FALSE(ConfigIsSwitched());
}

}  // namespace
}  // namespace brinehold
