#include "framework/http/EngineWebRequestHttpAdapter.h"

#include "platform/net/Http.h"

namespace brinehold {

Routine EngineWebRequestHttpAdapter::ProcessRequest(RequestData request) {
    if (request.Method != HttpMethod::GET && request.Method != HttpMethod::POST && request.Method != HttpMethod::PUT) {
        throw ArgumentError("Method not supported: " + EnumName(request.Method));
    }
    const Task<HttpResponse> transport = Http::Send(ToTransportRequest(request));
    const HttpResponse response = co_await transport;
    ProcessResponse(request, ToResponseData(request, response));
}

}  // namespace brinehold
