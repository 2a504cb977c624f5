#pragma once

#include <string_view>

#include "compliance/core/DataAccessLinks.h"
#include "compliance/core/IPersonalDataAccessProvider.h"
#include "framework/logging/Logger.h"
#include "platform/async/Routine.h"

namespace brinehold {

/// What this platform's providers share: none of them refuses access, and most need no preparation.
class UnrestrictedAccessProvider : public IPersonalDataAccessProvider {
public:
    bool HasInitializer() const override { return false; }
    void Initialize(CompleteCallback completeCallback) override { completeCallback(true, ""); }
    AccessAuthorizationResult IsAccessAuthorized() const override { return {}; }

protected:
    explicit UnrestrictedAccessProvider(std::string_view className);

    Ref<Logger> logger;
};

class DeviceIdAccessProvider : public UnrestrictedAccessProvider {
public:
    DeviceIdAccessProvider() : UnrestrictedAccessProvider("DeviceIdAccessProvider") {}

    std::string Key() const override { return DataAccessLinks::DeviceIdKey; }
    Variant Data() override;
};

/// Gives an empty text while the player limits ad tracking.
class PlatformAdvertisingIdAccessProvider : public UnrestrictedAccessProvider {
public:
    PlatformAdvertisingIdAccessProvider() : UnrestrictedAccessProvider("PlatformAdvertisingIdAccessProvider") {}

    std::string Key() const override { return DataAccessLinks::PlatformAdvertisingIdKey; }
    Variant Data() override;
};

/// Gives the app-set id, which has to be loaded first, or else the Android id.
class PlatformVendorIdAccessProvider : public UnrestrictedAccessProvider {
public:
    explicit PlatformVendorIdAccessProvider(bool useAppSetIDForVendorIDForAndroid);

    /// Gives the loading a head start, before the first scene.
    static void PreloadAppSetID();

    std::string Key() const override { return DataAccessLinks::PlatformVendorIdKey; }
    bool HasInitializer() const override { return useAppSetIDForVendorIDForAndroid; }
    void Initialize(CompleteCallback completeCallback) override;
    Variant Data() override;

private:
    Routine LoadAppSetID(CompleteCallback completeCallback);
    Variant ReadAppSetID() const;
    Variant ReadAndroidID() const;

    bool useAppSetIDForVendorIDForAndroid;
};

}  // namespace brinehold
