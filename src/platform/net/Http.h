#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/net/HttpMessages.h"

namespace brinehold::Http {

/// Starts a request from the main thread. The task completes there in a later frame, and every failure, even a
/// malformed address, is an outcome of the response. The token breaks the request off and cancels the task.
/// Certificates are checked against the system's authorities.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

}  // namespace brinehold::Http
