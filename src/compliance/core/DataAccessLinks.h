#pragma once

#include <optional>
#include <string>

namespace brinehold {

/// Reads the device's identifiers through the compliance gate. Callers put a default in place of one that they may not
/// read.
class DataAccessLinks {
public:
    static constexpr char DeviceIdKey[] = "device-id";
    static constexpr char PlatformAdvertisingIdKey[] = "platform-advertising-id";
    static constexpr char PlatformVendorIdKey[] = "platform-vendor-id";

    static constexpr char DefaultDeviceId[] = "00000000-0000-0000-0000-000000000000";
    static constexpr char DefaultPlatformAdvertisingId[] = "00000000-0000-0000-0000-000000000000";
    static constexpr char DefaultPlatformVendorId[] = "00000000-0000-0000-0000-000000000000";

    std::optional<std::string> DeviceId() const { return Read(DeviceIdKey); }
    std::optional<std::string> PlatformAdvertisingId() const { return Read(PlatformAdvertisingIdKey); }
    std::optional<std::string> PlatformVendorId() const { return Read(PlatformVendorIdKey); }

private:
    static std::optional<std::string> Read(const std::string& key);
};

}  // namespace brinehold
