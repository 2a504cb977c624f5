#pragma once

#include <string>

#include "framework/info/Environment.h"
#include "framework/info/Mode.h"

namespace brinehold {

class IApplicationInfo;

/// What the framework's services know about the running application.
class ApplicationInfo {
public:
    static std::string Version();
    static int BuildNumber();
    static std::string BundleIdentifier();
    static brinehold::Environment Environment();
    static Mode RunMode();
    /// Throws `OrvoException` until the framework has put the id into its context.
    static std::string ApplicationId();
    /// Such as "en_US", or "de_" for a locale without a country.
    static std::string CurrentLocale();
    static int ApplicationIconBadgeNumber();
    static void SetApplicationIconBadgeNumber(int number);

private:
    static IApplicationInfo& GetPlatformApplicationInfo();
};

}  // namespace brinehold
