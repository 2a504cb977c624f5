#pragma once

#include "framework/http/AbstractHttpAdapter.h"

namespace brinehold {

/// The adapter of the offer client. It gives no status codes and reports every failure as `HttpError::Client`.
/// Except for a PUT it keeps its own time-out, on scaled time, and always hands back both the text and the headers.
class WWWHttpAdapter : public AbstractHttpAdapter {
public:
    using AbstractHttpAdapter::AbstractHttpAdapter;

    Routine ProcessRequest(RequestData request) override;

private:
    Routine ProcessPut(RequestData request);
    Routine ProcessGetOrPost(RequestData request);
    static void Answer(const RequestData& request, const HttpResponse& response);
};

}  // namespace brinehold
