#include "framework/rest/RestAdapterData.h"

#include <utility>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/info/ApplicationInfo.h"

namespace brinehold {

RestAdapterData::RestAdapterData(std::string serviceModuleName, std::string sdkVersion, std::string sharedSecretKey,
                                 EnvironmentUrlMap urlMapping, bool disableResponseValidation)
    : ServiceModuleName(std::move(serviceModuleName)),
      SdkVersion(std::move(sdkVersion)),
      SharedSecretKey(std::move(sharedSecretKey)),
      DisableResponseValidation(disableResponseValidation),
      urlMapping(std::move(urlMapping)) {}

std::string RestAdapterData::ApiUrl() const {
    const auto found = urlMapping.find(ApplicationInfo::Environment());
    if (found == urlMapping.end()) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::RestApiUrlUndefinedError,
                                                   ErrorSource{"Orvanto.Framework.Core.Network.Rest.RestAdapterData"});
    }
    return found->second;
}

}  // namespace brinehold
