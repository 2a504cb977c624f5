#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/http/HttpData.h"
#include "framework/rest/RestErrorResponse.h"
#include "framework/utilities/JsonExtensions.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Logger;

/// The rules by which every REST adapter judges an answer.
namespace RestAdapterHelper {

using ResponseParser = Ref<RestBaseResponse> (*)(std::string_view body);
using ResponseCheck = std::function<bool(const Ref<RestBaseResponse>&)>;

template <class Response>
Ref<RestBaseResponse> ParseAs(std::string_view body) {
    return JsonExtensions::Deserialize<Response>(body);
}

/// Exactly one of the two is set.
struct Verdict {
    Ref<RestBaseResponse> response;
    Ref<RestErrorResponse> error;
};

/// `checkFailure` is the error's message when `check` turns the response down.
Verdict Judge(const ResponseData& answer, ResponseParser parse, const ResponseCheck& check,
              const std::string& checkFailure);

/// Whether the response is complete and its header is the signature that the secret gives.
bool ValidateApiResponse(const Ref<RestBaseResponse>& response, const std::string& sharedSecret);
bool ValidateApiResponse(const Ref<RestBaseResponse>& response, const std::string& sharedSecret, const Logger& logger);

}  // namespace RestAdapterHelper
}  // namespace brinehold
