#include "analytics/client/HttpAdapter.h"

#include <cstdio>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/ISceneAdapter.h"
#include "analytics/client/records/Event.h"
#include "platform/net/Http.h"

namespace brinehold::analytics {
namespace {

Routine Upload(HttpRequest request, Action<> onSuccess, Action<> onFailure) {
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (response.error.empty() && response.body == "ok") {
        Invoke(onSuccess);
        co_return;
    }
    AnalyticsLogger("HttpAdapter")
        ->Warn("There was an error sending event, event will be buffered in local storage. Details: {0} Code: {1}",
               response.error, HttpAdapter::GetStatusCode(response));
    Invoke(onFailure);
}

}  // namespace

HttpAdapter::HttpAdapter(Handle<ISceneAdapter> sceneAdapter) : sceneAdapter(std::move(sceneAdapter)) {}

int HttpAdapter::GetStatusCode(const HttpResponse& www) {
    int code = 0;
    return std::sscanf(www.statusLine.c_str(), "HTTP/%*[0-9].%*[0-9] %3d", &code) == 1 ? code : 0;
}

void HttpAdapter::SendEvent(const GAConfig& config, const Event& anEvent, Action<> onSuccess, Action<> onFailure) {
    HttpRequest request{.method = "POST", .url = config.GetEventEndPoint(anEvent), .body = anEvent.Serialize()};
    sceneAdapter->AttachRoutine(Upload(std::move(request), std::move(onSuccess), std::move(onFailure)));
}

void HttpAdapter::SendAttribution(const GAConfig& config, const Event& attributionEvent, Action<> onSuccess,
                                  Action<> onFailure) {
    SendEvent(config, attributionEvent, std::move(onSuccess), std::move(onFailure));
}

}  // namespace brinehold::analytics
