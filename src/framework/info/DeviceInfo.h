#pragma once

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/device/Device.h"

namespace brinehold {

NAMED_ENUM(Platform, Unknown = 0, EngineEditor = 1, Ios = 2, Android = 3, Amazon = 4);

/// The device as the web services are told of it. They know only phones, so this build counts as Android.
class DeviceInfo {
public:
    static std::string Model() { return Device::Facts().model; }
    static brinehold::Platform Platform() { return brinehold::Platform::Android; }
    static brinehold::Platform PlatformForRestRequests() { return brinehold::Platform::Android; }
    static bool IsPhoneX() { return false; }
};

}  // namespace brinehold
