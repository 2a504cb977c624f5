/*
 * Derives each identifier from one stored random seed and the name of its purpose, so the same
 * installation gets the same answers in every run. Calls that read or load an identifier pass
 * through `Conditions`, which throws while the device is set to have none. The app set identifier
 * also needs `preLoad` before it can be read.
 */
#include "platform/vendors/DeviceIdentifiers.h"

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Guid.h"
#include "platform/device/Crypto.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"

namespace brinehold {

namespace {

constexpr char SeedFile[] = "device_seed";
constexpr std::size_t SeedBytes = 16;
constexpr std::size_t AndroidIdDigits = 16;

struct AppSetRequest {
    bool isMade = false;
};

const IdentifierConditions& Conditions() {
    const IdentifierConditions& conditions = Slot<IdentifierConditions>();
    if (conditions.unavailable) {
        throw InvalidOperationError("The device's identifiers are not available");
    }
    return conditions;
}

std::string Seed() {
    const std::filesystem::path file = DataFolder::File(SeedFile);
    if (!Files::Exists(file)) {
        // Written only when missing, so deleting the file changes all the identifiers at once.
        Files::Write(file, Encoding::ToHex(Crypto::RandomBytes(SeedBytes)));
    }
    return Files::Read(file);
}

/// 32 hexadecimal digits from which no other purpose's can be told.
std::string DigitsFor(const std::string& purpose) {
    // Called only for its exception, before the seed file is touched.
    Conditions();
    // Sixteen bytes make 32 digits, which is the length of a Guid. The purpose text is part of the
    // result, so rewording one gives existing installations a new identifier.
    return Encoding::ToHex(Crypto::HmacSha256(Seed(), purpose).substr(0, SeedBytes));
}

bool AppSetLoadIs(AppSetIDLoad outcome) {
    // `Conditions` comes first, so this throws on an unavailable device even when nothing was
    // requested. Before `preLoad`, and for `Waits`, the app set is neither loaded nor failed.
    return Conditions().appSetLoad == outcome && Slot<AppSetRequest>().isMade;
}

}  // namespace

std::string DeviceIdentifiers::GetAndroidID() {
    return DigitsFor("device").substr(0, AndroidIdDigits);
}

AdvertisingIdInfo DeviceIdentifiers::GetAdvertisingIdInfo() {
    return {Guid::Parse(DigitsFor("advertising")).ToString(), Conditions().limitsAdTracking};
}

std::optional<std::string> DeviceIdentifiers::GetSecureString(const std::string& name) {
    return name == "android_id" ? std::optional(GetAndroidID()) : std::nullopt;
}

void AppSetIDPlugin::preLoad() {
    // Throws before the request is noted, so a failed call doesn't count as one.
    Conditions();
    Slot<AppSetRequest>().isMade = true;
}

bool AppSetIDPlugin::isLoaded() {
    return AppSetLoadIs(AppSetIDLoad::Loads);
}

bool AppSetIDPlugin::isFailed() {
    return AppSetLoadIs(AppSetIDLoad::Fails);
}

int AppSetIDPlugin::getScope() {
    return DeveloperScope;
}

std::optional<std::string> AppSetIDPlugin::getId() {
    return isLoaded() ? std::optional(Guid::Parse(DigitsFor("app set")).ToString()) : std::nullopt;
}

}  // namespace brinehold
