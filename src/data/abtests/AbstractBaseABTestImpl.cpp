/*
 * Turns an A/B variant's value into a bool and writes it under the variant's key to both the save
 * store and the settings context.
 */
#include "data/abtests/AbstractBaseABTestImpl.h"

#include <optional>

#include "app/base/LogWrapper.h"
#include "app/base/constants/GeneralValues.h"
#include "data/store/DatabaseService.h"
#include "framework/context/Context.h"
#include "platform/core/Numbers.h"

namespace brinehold {

void AbstractBaseABTestImpl::SetABTestBoolVariant(const std::pair<std::string, Variant>& variant) {
    const auto& [key, value] = variant;
    const std::optional<bool> flag = Numbers::TryParseBool(value.ToString());
    if (!flag) {
        LogWrapper::Error("Cannot parse AB test variant {0} value {1} to bool.", key, value.ToString());
        // Leaving before either write keeps the store and the context in step, each with what it
        // had.
        return;
    }
    database->Set(key, *flag, /*persist=*/true, /*flush=*/false);
    Context::GetInstance().PutData(Constants::SETTINGS_CONTEXT_KEY, key, *flag, /*updateIfExists=*/true);
}

}  // namespace brinehold
