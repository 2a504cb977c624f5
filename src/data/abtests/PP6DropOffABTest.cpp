/*
 * Lets one stored flag decide whether another application configuration replaces the usual one.
 * RegisterSuccessHandler stores the flag, ApplyConfig acts on it later, and ExitTestHandler takes
 * it away again.
 */
#include "data/abtests/PP6DropOffABTest.h"

#include "accounts/abtests/ABTestInstanceData.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/utils/AssetUtils.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/store/DatabaseService.h"
#include "framework/context/Context.h"

namespace brinehold {

namespace {

constexpr const char* VariantKey = Constants::AB_TEST_KEY_PP6_DROP_OFF_DATA_VARIANT_KEY;

}  // namespace

PP6DropOffABTest::PP6DropOffABTest() : AbstractBaseABTestImpl(Constants::AB_TEST_KEY_PP6_DROP_OFF) {}

void PP6DropOffABTest::RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) {
    if (!testInstanceData) {
        return;
    }
    // A test without variant data counts as an empty map, so the loop does nothing and a flag
    // stored earlier stays.
    for (const auto& variant : testInstanceData->VariantDataAsDict().value_or(VariantMap())) {
        if (variant.first == VariantKey) {
            SetABTestBoolVariant(variant);
        } else {
            LogWrapper::Error("AB test {0} from test ab_test_pp6_drop_off is not implemented.", variant.first);
        }
    }
}

void PP6DropOffABTest::ExitTestHandler(const std::string& /*testKey*/, const std::string& /*testSlug*/) {
    // Both places that SetABTestBoolVariant writes must be cleared, or one would still report the
    // variant.
    database->Clear(VariantKey, /*saveToCloud=*/false);
    Context::GetInstance().RemoveData(Constants::SETTINGS_CONTEXT_KEY, VariantKey);
}

void PP6DropOffABTest::ApplyConfig() {
    // A flag that was never stored reads as false and leaves the configuration alone.
    if (!database->Get<bool>(VariantKey, false)) {
        return;
    }
    const auto config =
        Utils::LoadJsonAddressableSync<Ref<ApplicationConfig>>(Constants::AB_TEST_KEY_PP6_DROP_OF_PATH_APP_CONFIG);
    // Set without persisting, unlike the flag that selects it.
    database->Set(Constants::DB_KEY_APP_CONFIG, config, /*persist=*/false, /*flush=*/false);
}

std::vector<std::string> PP6DropOffABTest::GetVariantKeys() const {
    return {VariantKey};
}

}  // namespace brinehold
