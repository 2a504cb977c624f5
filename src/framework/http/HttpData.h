#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/EnumNames.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

/// `Client` is an answer with an error status and `Network` the lack of an answer. Only `WWWHttpAdapter` has `Timeout`.
NAMED_ENUM(HttpError, None = 0, Unknown = 1, Client = 2, Timeout = 3, Network = 4);

NAMED_ENUM(HttpMethod, GET, POST, PUT, DELETE);

using HttpHeaderMap = OrderedMap<std::string, std::string>;
using HttpBytes = std::vector<std::uint8_t>;

struct ResponseData {
    static ResponseData TimeoutResponse() {
        const std::string name = EnumName(HttpError::Timeout);
        return {.Body = name, .ErrorType = HttpError::Timeout, .ErrorMessage = name};
    }

    std::string Body;
    HttpBytes RawBody;
    std::optional<HttpHeaderMap> Headers;
    /// 0 when none was received.
    std::int64_t StatusCode = 0;
    HttpError ErrorType = HttpError::None;
    /// Empty on success.
    std::string ErrorMessage;
};

using HttpResponseHandler = Action<const ResponseData&>;

struct RequestData {
    HttpMethod Method = HttpMethod::GET;
    /// With its query.
    std::string Url;
    std::optional<HttpBytes> Body;
    HttpHeaderMap Headers;
    HttpResponseHandler Callback;
    /// A successful response has only its `RawBody`.
    bool BinaryResponseOnly = false;
    bool IgnoreResponseHeaders = false;
    /// In seconds.
    float Timeout = 0;
};

}  // namespace brinehold
