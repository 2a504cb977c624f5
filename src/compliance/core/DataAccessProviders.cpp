/*
 * Reads three device identifiers and logs a failed read instead of letting the exception out. Only
 * the vendor id may need preparation: with the app-set option on, `Initialize` waits for the
 * plugin in a routine and reports through its callback, and `Data` is meant to be read after that.
 */
#include "compliance/core/DataAccessProviders.h"

#include "framework/scene/SceneAttachment.h"
#include "platform/async/Waits.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/vendors/DeviceIdentifiers.h"

namespace brinehold {

namespace {

constexpr double PollSeconds = 0.05;

void LogPreloadFailure(const std::exception& error) {
    Log::Error("AppSetID preload has failed.");
    Log::Error(error.what());
}

}  // namespace

UnrestrictedAccessProvider::UnrestrictedAccessProvider(std::string_view className)
    : logger(Logger::Factory::Create(Format("Orvanto.Framework.Services.{0}", className))) {}

Variant DeviceIdAccessProvider::Data() {
    try {
        return DeviceIdentifiers::GetAndroidID();
    } catch (const std::exception& error) {
        logger->Fatal("Error getting Android device id.", error);
        // An empty `Variant` holds no text, so a reader that checks for a string can tell the
        // failure from an id.
        return {};
    }
}

// A refusal, limited tracking and a failed read all give an empty text, which still passes a check
// for a string.
Variant PlatformAdvertisingIdAccessProvider::Data() {
    if (!IsAccessAuthorized().Authorized) {
        return "";
    }
    try {
        const AdvertisingIdInfo info = DeviceIdentifiers::GetAdvertisingIdInfo();
        return info.isLimitAdTrackingEnabled ? std::string() : info.id;
    } catch (const std::exception& error) {
        logger->Fatal("Error getting Android Platform Advertising Id.", error);
        return "";
    }
}

PlatformVendorIdAccessProvider::PlatformVendorIdAccessProvider(bool useAppSetIDForVendorIDForAndroid)
    : UnrestrictedAccessProvider("PlatformVendorIdAccessProvider"),
      useAppSetIDForVendorIDForAndroid(useAppSetIDForVendorIDForAndroid) {}

void PlatformVendorIdAccessProvider::PreloadAppSetID() {
    try {
        AppSetIDPlugin::preLoad();
    } catch (const std::exception& error) {
        LogPreloadFailure(error);
    }
}

// Without the app-set option the callback runs before this method returns. With it, the routine
// calls back when loading has ended, so callers must cope with both.
void PlatformVendorIdAccessProvider::Initialize(CompleteCallback completeCallback) {
    if (!useAppSetIDForVendorIDForAndroid) {
        completeCallback(true, "");
        return;
    }
    framework::SceneAttachment::AttachRoutine(LoadAppSetID(std::move(completeCallback)));
}

Routine PlatformVendorIdAccessProvider::LoadAppSetID(CompleteCallback completeCallback) {
    // Empty means success. Collecting the reason here lets the callback run once, at the end and
    // outside the `try`, so that an exception of its own is not taken for a failed load.
    std::string failure;
    try {
        AppSetIDPlugin::preLoad();
        while (!AppSetIDPlugin::isLoaded()) {
            if (AppSetIDPlugin::isFailed()) {
                failure = "Failed with internal native exception. Please check logs.";
                break;
            }
            co_await WaitRealSeconds(PollSeconds);
        }
    } catch (const std::exception& error) {
        LogPreloadFailure(error);
        failure = Format("Failed with system exception: {0}", error.what());
    }
    completeCallback(failure.empty(), failure);
}

Variant PlatformVendorIdAccessProvider::Data() {
    return useAppSetIDForVendorIDForAndroid ? ReadAppSetID() : ReadAndroidID();
}

Variant PlatformVendorIdAccessProvider::ReadAppSetID() const {
    try {
        const int scope = AppSetIDPlugin::getScope();
        const std::optional<std::string> id = AppSetIDPlugin::getId();
        // The scope only affects the log; the id is returned whichever it is.
        if (scope == AppSetIDPlugin::ApplicationScope) {
            logger->Warn("AppSetID scope is Application which is not accepted on Production.");
        } else if (scope == AppSetIDPlugin::DeveloperScope) {
            logger->Debug("AppSetID scope is Developer.");
        }
        if (!id) {
            // Thrown so that a missing id takes the same path as an exception from the plugin: it
            // is logged below and gives an empty text.
            throw InvalidOperationError("AppSetID query has failed with unknown reason.");
        }
        return *id;
    } catch (const std::exception& error) {
        logger->Fatal("Error getting Android IDFV - AppSetID.", error);
        return "";
    }
}

Variant PlatformVendorIdAccessProvider::ReadAndroidID() const {
    try {
        return DeviceIdentifiers::GetSecureString("android_id");
    } catch (const std::exception& error) {
        logger->Fatal("Error getting Android IDFV - ANDROID_ID.", error);
        return {};
    }
}

}  // namespace brinehold
