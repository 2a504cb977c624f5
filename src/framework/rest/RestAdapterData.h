#pragma once

#include <map>
#include <string>

#include "framework/info/Environment.h"

namespace brinehold {

using EnvironmentUrlMap = std::map<Environment, std::string>;

/// How to reach and check one web service.
class RestAdapterData {
public:
    RestAdapterData(std::string serviceModuleName, std::string sdkVersion, std::string sharedSecretKey,
                    EnvironmentUrlMap urlMapping, bool disableResponseValidation = false);

    /// The base URL in the application's environment. Throws `OrvoException` when there is none.
    std::string ApiUrl() const;

    /// The service's name in logs.
    const std::string ServiceModuleName;
    const std::string SdkVersion;
    const std::string SharedSecretKey;
    const bool DisableResponseValidation;

private:
    EnvironmentUrlMap urlMapping;
};

}  // namespace brinehold
