/*
 * Posts a record's JSON as a routine run by the scene adapter and reports the outcome through one
 * of two callbacks. The request is complete before the routine starts, so the routine needs
 * neither the configuration nor the record. The status code is read from the status line for the
 * log alone and does not decide success.
 */
#include "analytics/client/HttpAdapter.h"

#include <string_view>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/ISceneAdapter.h"
#include "analytics/client/records/Event.h"
#include "platform/net/Http.h"

namespace brinehold::analytics {
namespace {

/// Takes `count` digits from the front of `rest`, or any number of them but at least one when `count` is 0.
std::string_view TakeDigits(std::string_view& rest, std::size_t count = 0) {
    std::size_t length = 0;
    // With a count of 3, "2000" stops after "200"; with a count of 0 the whole run is taken.
    while (length < rest.size() && (count == 0 || length < count) && rest[length] >= '0' && rest[length] <= '9') {
        ++length;
    }
    const bool complete = count == 0 ? length > 0 : length == count;
    const std::string_view digits = complete ? rest.substr(0, length) : std::string_view();
    // A failed take empties the rest, so the takes that follow fail too.
    rest.remove_prefix(complete ? length : rest.size());
    return digits;
}

bool TakeText(std::string_view& rest, std::string_view text) {
    const bool found = rest.starts_with(text);
    rest.remove_prefix(found ? text.size() : rest.size());
    return found;
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine Upload(HttpRequest request, Action<> onSuccess, Action<> onFailure) {
    const HttpResponse response = co_await Http::Send(std::move(request));
    // The comparison is exact: "OK" or "ok" with a line break counts as a failure, whatever the
    // status code.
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
    // The status line starts "HTTP/<major>.<minor> <three digits>"; whatever else it holds gives no code.
    std::string_view rest = www.statusLine;
    // The takes run from left to right and each consumes its part, so their order matters.
    // "HTTP/1.1 404 Not Found" leaves "404 Not Found", while "HTTP/2 200" fails at the missing dot
    // and gives 0.
    const bool version = TakeText(rest, "HTTP/") && !TakeDigits(rest).empty() && TakeText(rest, ".") &&
                         !TakeDigits(rest).empty() && TakeText(rest, " ");
    const std::string_view code = version ? TakeDigits(rest, 3) : std::string_view();
    int value = 0;
    for (const char digit : code) {
        // "404" builds up as 4, 40, 404; without digits the value stays 0.
        value = value * 10 + (digit - '0');
    }
    return value;
}

void HttpAdapter::SendEvent(const GAConfig& config, const Event& anEvent, Action<> onSuccess, Action<> onFailure) {
    HttpRequest request{.method = "POST", .url = config.GetEventEndPoint(anEvent), .body = anEvent.Serialize()};
    sceneAdapter->AttachRoutine(Upload(std::move(request), std::move(onSuccess), std::move(onFailure)));
}

void HttpAdapter::SendAttribution(const GAConfig& config, const Event& attributionEvent, Action<> onSuccess,
                                  Action<> onFailure) {
    // No separate path is needed, since the configuration picks the address from the record
    // itself.
    SendEvent(config, attributionEvent, std::move(onSuccess), std::move(onFailure));
}

}  // namespace brinehold::analytics
