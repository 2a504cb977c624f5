#pragma once

#include <string>

#include "framework/rest/RestAdapterData.h"
#include "platform/device/Settings.h"

namespace brinehold {

/// The usual addresses of a web service: the setting "<service>.url" in production, "<service>.sandboxUrl" elsewhere.
inline EnvironmentUrlMap ServiceUrls(const std::string& service) {
    const std::string sandbox = Settings::Get(service + ".sandboxUrl");
    return {
        {Environment::Development, sandbox},
        {Environment::Test, sandbox},
        {Environment::Staging, sandbox},
        {Environment::Production, Settings::Get(service + ".url")},
    };
}

}  // namespace brinehold
