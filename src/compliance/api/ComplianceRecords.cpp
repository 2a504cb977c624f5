#include "compliance/api/ComplianceRecords.h"

#include <algorithm>
#include <array>

namespace brinehold {

bool UserDataResponse::Validate() const {
    constexpr std::array Echoed{"appId", "appVersion", "language", "platform", "sdkVersion", "userId"};
    return RestBaseResponse::Validate() &&
           std::ranges::all_of(Echoed, [this](const char* key) { return userdata.Contains(key); });
}

std::string UserDataResponse::CreateValidationString(const std::string& sharedSecret) const {
    const auto echo = [this](const char* key) { return userdata.Get(key).ToString(); };
    return SignedText(sharedSecret, echo("appId"), echo("appVersion"), echo("language"), echo("platform"),
                      responseTimestamp, echo("sdkVersion"), echo("userId"));
}

}  // namespace brinehold
