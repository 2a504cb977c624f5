#include "framework/http/WWWHttpAdapter.h"

#include <utility>

#include "platform/async/Time.h"
#include "platform/net/Http.h"

namespace brinehold {

Routine WWWHttpAdapter::ProcessRequest(RequestData request) {
    return request.Method == HttpMethod::PUT ? ProcessPut(std::move(request)) : ProcessGetOrPost(std::move(request));
}

Routine WWWHttpAdapter::ProcessPut(RequestData request) {
    const Task<HttpResponse> transport = Http::Send(ToTransportRequest(request));
    const HttpResponse response = co_await transport;
    Answer(request, response);
}

Routine WWWHttpAdapter::ProcessGetOrPost(RequestData request) {
    request.Method = request.Body ? HttpMethod::POST : HttpMethod::GET;
    request.BinaryResponseOnly = false;
    request.IgnoreResponseHeaders = false;
    const float timeout = std::exchange(request.Timeout, 0);

    const CancellationTokenSource abandon;
    const Task<HttpResponse> transport = Http::Send(ToTransportRequest(request), abandon.Token());
    float waited = 0;
    while (!transport.IsCompleted()) {
        if (waited > timeout) {
            abandon.Cancel();
            ProcessResponse(request, ResponseData::TimeoutResponse());
            co_return;
        }
        waited += Time::DeltaTime();
        co_await NextFrame();
    }
    Answer(request, transport.Result());
}

void WWWHttpAdapter::Answer(const RequestData& request, const HttpResponse& response) {
    ResponseData data = ToResponseData(request, response);
    data.StatusCode = 0;
    if (data.ErrorType != HttpError::None) {
        data.ErrorType = HttpError::Client;
    }
    ProcessResponse(request, data);
}

}  // namespace brinehold
