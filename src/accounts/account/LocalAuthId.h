#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One way in which the account service knows a device.
struct LocalAuthId {
    std::string ToString() const { return "Type: " + type + ", Value: " + value; }
    bool operator==(const LocalAuthId&) const = default;

    std::string type;
    std::string value;

    JSON_RECORD(LocalAuthId, type, value);
};

namespace LocalAuthTypes {

inline constexpr char UserId[] = "mistrael_user_id";
inline constexpr char DeviceId[] = "device_id";
inline constexpr char AdvertisingId[] = "idfa";
inline constexpr char VendorId[] = "idfv";

}  // namespace LocalAuthTypes

}  // namespace brinehold
