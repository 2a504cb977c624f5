#include "framework/info/DefaultApplicationInfo.h"

#include "framework/context/Context.h"
#include "framework/context/CoreConsts.h"
#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Variant.h"
#include "platform/device/Settings.h"

namespace brinehold {

std::string DefaultApplicationInfo::Version() const {
    return BuildInfo::Version();
}

std::string DefaultApplicationInfo::BundleIdentifier() const {
    return Settings::Get("application.identifier");
}

std::string DefaultApplicationInfo::ApplicationId() const {
    using namespace CoreConsts::Context;
    const Context& context = Context::GetInstance();
    if (!context.ContainsData(Name, KeyAppId)) {
        throw OrvoExceptionHelper::CreateException(
            OrvoCoreErrors::ServiceParametersAreNotSetInContext,
            "Missing ApplicationId in context. Must be added using context name CoreConsts.Context.Name and key "
            "CoreConsts.Context.KeyAppId.",
            {Name});
    }
    const std::optional<std::string> id = context.GetData<std::string>(Name, KeyAppId);
    if (!id) {
        throw InvalidCastError("The application id in the context is not a text");
    }
    return *id;
}

}  // namespace brinehold
