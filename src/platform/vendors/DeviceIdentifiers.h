#pragma once

#include <optional>
#include <string>

namespace brinehold {

struct AdvertisingIdInfo {
    std::string id;
    bool isLimitAdTrackingEnabled = false;
};

enum class AppSetIDLoad { Loads, Waits, Fails };

/// How the device answers for its identifiers. A test changes `Slot<IdentifierConditions>()` to play another device.
struct IdentifierConditions {
    bool limitsAdTracking = false;
    /// Every call throws, as when the system's services are missing.
    bool unavailable = false;
    AppSetIDLoad appSetLoad = AppSetIDLoad::Loads;
};

/// The identifiers that a phone's system hands out. Here they all derive from a random seed in the data folder, so they
/// last as long as the installation and say nothing about the machine. Any of these calls may throw.
namespace DeviceIdentifiers {

std::string GetAndroidID();
AdvertisingIdInfo GetAdvertisingIdInfo();
/// A value of the system's secure settings, of which only "android_id" exists.
std::optional<std::string> GetSecureString(const std::string& name);

}  // namespace DeviceIdentifiers

/// The identifier that all of one maker's applications share. It has to be loaded before it can be read.
namespace AppSetIDPlugin {

inline constexpr int ApplicationScope = 1;
inline constexpr int DeveloperScope = 2;

void preLoad();
bool isLoaded();
bool isFailed();
int getScope();
std::optional<std::string> getId();

}  // namespace AppSetIDPlugin

}  // namespace brinehold
