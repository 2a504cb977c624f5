#include "framework/info/ApplicationInfo.h"

#include "framework/info/AndroidApplicationInfo.h"
#include "platform/core/Application.h"

namespace brinehold {

std::string ApplicationInfo::Version() {
    return GetPlatformApplicationInfo().Version();
}

int ApplicationInfo::BuildNumber() {
    return GetPlatformApplicationInfo().BuildNumber();
}

std::string ApplicationInfo::BundleIdentifier() {
    return GetPlatformApplicationInfo().BundleIdentifier();
}

Environment ApplicationInfo::Environment() {
    return GetPlatformApplicationInfo().Environment();
}

Mode ApplicationInfo::RunMode() {
    return GetPlatformApplicationInfo().RunMode();
}

std::string ApplicationInfo::ApplicationId() {
    return GetPlatformApplicationInfo().ApplicationId();
}

std::string ApplicationInfo::CurrentLocale() {
    return GetPlatformApplicationInfo().CurrentLocale();
}

int ApplicationInfo::ApplicationIconBadgeNumber() {
    return GetPlatformApplicationInfo().ApplicationIconBadgeNumber();
}

void ApplicationInfo::SetApplicationIconBadgeNumber(int number) {
    GetPlatformApplicationInfo().SetApplicationIconBadgeNumber(number);
}

IApplicationInfo& ApplicationInfo::GetPlatformApplicationInfo() {
    return Slot<AndroidApplicationInfo>();
}

}  // namespace brinehold
