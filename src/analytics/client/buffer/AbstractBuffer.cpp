/*
 * Gives the buffers their common start state, the upload call and the offline mark. When to
 * upload, and what an answer does to the list, is left to the derived class.
 */
#include "analytics/client/buffer/AbstractBuffer.h"

#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/HttpAdapter.h"

namespace brinehold::analytics {

AbstractBuffer::AbstractBuffer(const std::string& className, const std::string& bufferFile, Ref<GAConfig> config,
                               Ref<IHttpAdapter> httpAdapter)
    : logger(AnalyticsLogger(className)),
      config(std::move(config)),
      file(bufferFile),
      httpAdapter(std::move(httpAdapter)) {}

void AbstractBuffer::Upload(const Event& record) {
    const Owner owner(uploads);
    httpAdapter->SendEvent(*config, record, owner.Bind([this] { OnSuccess(); }), owner.Bind([this] { OnFailure(); }));
}

void AbstractBuffer::MarkHeadOffline() {
    // Stored records are const and may be shared with a snapshot, so a marked copy takes the place
    // of the old one. The list must not be empty, or at() throws.
    Event marked = *buffer.at(0);
    EventUtils::AddOnlineStatusToPayload(marked, GAConfig::Offline);
    buffer.at(0) = MakeRef<const Event>(std::move(marked));
}

}  // namespace brinehold::analytics
