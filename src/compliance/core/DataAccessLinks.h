#pragma once

#include <optional>
#include <string>

namespace brinehold {

/// Reads the device's identifiers through the compliance gate.
// TODO(compliance): everything.
class DataAccessLinks {
public:
    static constexpr char DefaultPlatformAdvertisingId[] = "00000000-0000-0000-0000-000000000000";
    static constexpr char DefaultPlatformVendorId[] = "00000000-0000-0000-0000-000000000000";

    std::optional<std::string> PlatformAdvertisingId() const { return std::nullopt; }
    std::optional<std::string> PlatformVendorId() const { return std::nullopt; }
};

}  // namespace brinehold
