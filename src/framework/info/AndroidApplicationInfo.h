#pragma once

#include <string>

#include "framework/info/DefaultApplicationInfo.h"

namespace brinehold {

/// The platform that this build presents itself as. It reads the locale and the build number once.
class AndroidApplicationInfo : public DefaultApplicationInfo {
public:
    /// Throws `OrvoException` when the build number cannot be had.
    AndroidApplicationInfo();

    int BuildNumber() const override { return buildNumber; }
    std::string CurrentLocale() const override { return currentLocale; }

private:
    const std::string currentLocale;
    const int buildNumber;
};

}  // namespace brinehold
