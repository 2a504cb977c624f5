#pragma once

#include "framework/http/AbstractHttpAdapter.h"

namespace brinehold {

/// The adapter of all the web services. It reports its own time-out as `HttpError::Network`.
class EngineWebRequestHttpAdapter : public AbstractHttpAdapter {
public:
    using AbstractHttpAdapter::AbstractHttpAdapter;

    Routine ProcessRequest(RequestData request) override;
};

}  // namespace brinehold
