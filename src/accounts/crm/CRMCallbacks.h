#pragma once

#include <string>
#include <string_view>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "platform/core/Action.h"

namespace brinehold {

namespace CRMCallbacks {

/// Whether a call can go ahead: `isComplete`. One that cannot also calls its error callback before false is returned.
/// A call without an error callback throws, whether it could go ahead or not.
inline bool Check(const std::string& typeName, const std::string& method, bool isComplete,
                  const Action<>& errorCallback) {
    if (!errorCallback) {
        constexpr std::string_view Message =
            "CRMService.{0} method cannot be executed! errorCallback cannot be found! [source:{1}]";
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::GenericException, Message, {method, typeName});
    }
    if (!isComplete) {
        errorCallback();
    }
    return isComplete;
}

}  // namespace CRMCallbacks

}  // namespace brinehold
