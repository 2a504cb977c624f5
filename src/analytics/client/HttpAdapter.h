#pragma once

#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/net/HttpMessages.h"

namespace brinehold::analytics {

class GAConfig;
class ISceneAdapter;
struct Event;

/// Uploads one record, and calls one of the two callbacks on the main thread.
class IHttpAdapter {
public:
    virtual ~IHttpAdapter() = default;

    virtual void SendEvent(const GAConfig& config, const Event& anEvent, Action<> onSuccess, Action<> onFailure) = 0;
    virtual void SendAttribution(const GAConfig& config, const Event& attributionEvent, Action<> onSuccess,
                                 Action<> onFailure) = 0;
};

/// Posts the record's JSON. Only the exact answer "ok" counts as success.
class HttpAdapter : public IHttpAdapter {
public:
    explicit HttpAdapter(Handle<ISceneAdapter> sceneAdapter);

    /// The code in the status line of an HTTP/x.y answer; otherwise 0.
    static int GetStatusCode(const HttpResponse& www);

    void SendEvent(const GAConfig& config, const Event& anEvent, Action<> onSuccess, Action<> onFailure) override;
    void SendAttribution(const GAConfig& config, const Event& attributionEvent, Action<> onSuccess,
                         Action<> onFailure) override;

private:
    Handle<ISceneAdapter> sceneAdapter;
};

}  // namespace brinehold::analytics
