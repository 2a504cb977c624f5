#pragma once

#include <string>

#include "compliance/consent/ComplianceServiceConsts.h"
#include "compliance/consent/ConsentStatus.h"

namespace brinehold {

/// What the events of the consent service carry.
struct ComplianceEventArgs {
    brinehold::ConsentStatus ConsentStatus = brinehold::ConsentStatus::NoResponse;
    std::string SdkVersion = ComplianceServiceConsts::SdkVersion;
};

}  // namespace brinehold
