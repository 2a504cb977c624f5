#pragma once

#include <string>

#include "framework/rest/OrvoObj.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IHttpAdapter;
class Logger;

/// The older counterpart of `RestAdapterData`, for one fixed URL.
struct AdapterConfig : IValidatable {
    bool Validate() const override {
        return !ServiceModuleName.empty() && !SdkVersion.empty() && !Url.empty() && Logger && HttpAdapter &&
               !SharedS.empty();
    }

    std::string ServiceModuleName;
    std::string SdkVersion;
    std::string Url;
    Ref<brinehold::Logger> Logger;
    Ref<IHttpAdapter> HttpAdapter;
    std::string SharedS;
};

}  // namespace brinehold
