#pragma once

#include <string>

#include "analytics/client/buffer/BufferAsyncThreadOptimized.h"

namespace brinehold::analytics {

/// The threaded buffer that, once for each installation, throws out the asset-bundle records which four application
/// versions left in the file.
class BufferAsyncThreadOptimizedWithQTK4275Fix final : public BufferAsyncThreadOptimized {
public:
    static constexpr char QTK4275_persistenceKey[] = "QTK_4275_cleanup_completed";

    BufferAsyncThreadOptimizedWithQTK4275Fix(const std::string& bufferFile, Ref<GAConfig> config,
                                             ISceneAdapter& adapter, Ref<IHttpAdapter> httpAdapter);

private:
    static EventList LoadWithCleanup(const BufferFile& file);
    /// Whether the cleanup is still to be done.
    static bool QTK4275_StartCleanup();
    static void QTK4275_EndCleanup(const BufferFile& file, const EventList& kept, bool fixApplied);
};

}  // namespace brinehold::analytics
