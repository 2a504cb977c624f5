/*
 * Checks the context that configures the A/B test service. A missing context fails at once, while
 * wrongly typed values are gathered first, so that one message names them together.
 */
#include "accounts/abtests/ABTestServiceContextDef.h"

#include <cstdint>
#include <vector>

#include "accounts/abtests/ABTestServiceConsts.h"
#include "accounts/abtests/IABTest.h"
#include "framework/context/Context.h"
#include "platform/core/Format.h"

namespace brinehold {

namespace {

namespace Keys = ABTestServiceConsts::ContextKeys;

// A missing key gives no complaint, so optional settings pass. A key that is present but cannot be
// read as T gives, for example, "Invalid:forcedisable,". The comma at the end lets the caller join
// the results directly.
template <class T>
std::string ComplaintAbout(const std::string& key) {
    const Context& context = Context::GetInstance();
    const bool isWrong = context.ContainsData(Keys::Name, key) && !context.GetData<T>(Keys::Name, key);
    return isWrong ? "Invalid:" + key + "," : "";
}

}  // namespace

bool ABTestServiceContextDef::Validate(std::string& notValidatedReason) {
    if (!Context::GetInstance().HasContext(Keys::Name)) {
        notValidatedReason = Format("Context {0}is missing.", Keys::Name);
        return false;
    }
    const std::string complaints = ComplaintAbout<std::int64_t>(Keys::RegisterTimeLimit) +
                                   ComplaintAbout<bool>(Keys::ForceDisable) +
                                   ComplaintAbout<std::vector<Ref<IABTest>>>(Keys::Implementations);
    notValidatedReason =
        complaints.empty() ? "" : Format("Problem on context parameters : [{0}]: {1}", Keys::Name, complaints);
    return complaints.empty();
}

}  // namespace brinehold
