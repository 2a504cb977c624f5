#include "framework/info/AndroidApplicationInfo.h"

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"

namespace brinehold {
namespace {

std::string ReadLocale() {
    const Locale& locale = Device::Facts().locale;
    if (locale.languageCode.empty()) {
        return DefaultApplicationInfo::DefaultLocale;
    }
    return locale.languageCode + "_" + locale.countryCode;
}

int ReadBuildNumber() {
    try {
        return Settings::GetInt("application.buildNumber");
    } catch (const Error&) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::GenericException, "unable to obtain package info");
    }
}

}  // namespace

AndroidApplicationInfo::AndroidApplicationInfo() : currentLocale(ReadLocale()), buildNumber(ReadBuildNumber()) {}

}  // namespace brinehold
