#pragma once

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Ref.h"
#include "platform/device/Device.h"

namespace brinehold::analytics {

/// What an install record says about the device.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;

    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
};

class EngineSystemInfo : public ISystemInfo {
public:
    std::string DeviceModel() const override { return Device::Facts().model; }
    std::string OperatingSystem() const override { return Device::Facts().operatingSystem; }
};

/// Holds the source in use. Assign to `Current()` to replace it.
class AppSystemInfo {
public:
    static Ref<ISystemInfo>& Current() { return Slot<AppSystemInfo>().current; }

private:
    Ref<ISystemInfo> current = MakeRef<EngineSystemInfo>();
};

}  // namespace brinehold::analytics
