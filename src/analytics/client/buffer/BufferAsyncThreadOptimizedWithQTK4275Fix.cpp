/*
 * Filters the stored records once while the buffer is being built. The base constructor calls
 * LoadWithCleanup through Variation::load before its worker starts, so nothing else uses the file
 * meanwhile. A persisted flag makes later launches load the file unfiltered.
 */
#include "analytics/client/buffer/BufferAsyncThreadOptimizedWithQTK4275Fix.h"

#include <optional>
#include <utility>

#include "framework/persistence/IPersistencyService.h"
#include "framework/services/ServiceLocator.h"

namespace brinehold::analytics {
namespace {

Ref<IPersistencyService> Db() {
    return ServiceLocator::Instance().GetService<IPersistencyService>();
}

bool IsUnwanted(const Ref<const Event>& record) {
    // A missing name or version is an empty optional, which equals no text, so such a record is
    // kept.
    const std::optional<std::string> name = record->d.GetOr(Event::NameKey);
    const std::optional<std::string> version = record->d.GetOr(Event::AppVersionKey);
    // Name and version must both match: asset_bundle_load from 8.3.1 goes, while the same event
    // from 8.3.3 stays.
    return (name == "asset_bundle_load" || name == "asset_bundle_download") &&
           (version == "8.2.0" || version == "8.3.0" || version == "8.3.1" || version == "8.3.2");
}

}  // namespace

BufferAsyncThreadOptimizedWithQTK4275Fix::BufferAsyncThreadOptimizedWithQTK4275Fix(const std::string& bufferFile,
                                                                                   Ref<GAConfig> config,
                                                                                   ISceneAdapter& adapter,
                                                                                   Ref<IHttpAdapter> httpAdapter)
    : BufferAsyncThreadOptimized(bufferFile, std::move(config), adapter, std::move(httpAdapter),
                                 {.className = "BufferAsyncThreadOptimizedWithQTK4275Fix", .load = LoadWithCleanup}) {}

// Static because it runs inside the base constructor, before this class's own part of the object
// exists.
EventList BufferAsyncThreadOptimizedWithQTK4275Fix::LoadWithCleanup(const BufferFile& file) {
    const bool fixEnabled = QTK4275_StartCleanup();
    EventList records = file.LoadFromFile();
    if (fixEnabled) {
        // std::erase_if returns how many records it removed; with 0 the file is not rewritten.
        const bool fixApplied = std::erase_if(records, IsUnwanted) > 0;
        QTK4275_EndCleanup(file, records, fixApplied);
    }
    return records;
}

bool BufferAsyncThreadOptimizedWithQTK4275Fix::QTK4275_StartCleanup() {
    return !Db()->GetBool(QTK4275_persistenceKey);
}

void BufferAsyncThreadOptimizedWithQTK4275Fix::QTK4275_EndCleanup(const BufferFile& file, const EventList& kept,
                                                                  bool fixApplied) {
    // Set even when nothing matched, so the search is not repeated at each launch.
    Db()->SetBool(QTK4275_persistenceKey, true, /*flush=*/true);
    if (fixApplied) {
        file.WriteToFile(kept);
    }
}

}  // namespace brinehold::analytics
