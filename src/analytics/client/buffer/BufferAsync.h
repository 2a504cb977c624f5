#pragma once

#include <string>
#include <utility>

#include "analytics/client/buffer/BufferAsyncThreadOptimized.h"

namespace brinehold::analytics {

/// The threaded buffer whose worker is never woken, and looks for tasks all the time.
class BufferAsync final : public BufferAsyncThreadOptimized {
public:
    BufferAsync(const std::string& bufferFile, Ref<GAConfig> config, ISceneAdapter& adapter,
                Ref<IHttpAdapter> httpAdapter)
        : BufferAsyncThreadOptimized(bufferFile, std::move(config), adapter, std::move(httpAdapter),
                                     {.className = "BufferAsync", .polls = true}) {}
};

}  // namespace brinehold::analytics
