/*
 * Does all buffer work in the calling thread: Send stamps, stores and saves a record, then uploads
 * the head if no upload is running. Each success removes the head and starts the next upload,
 * until the list is empty or an upload fails.
 */
#include "analytics/client/buffer/BufferSync.h"

#include <utility>

namespace brinehold::analytics {

BufferSync::BufferSync(const std::string& bufferFile, Ref<GAConfig> config, Ref<IHttpAdapter> httpAdapter)
    : AbstractBuffer("BufferSync", bufferFile, std::move(config), std::move(httpAdapter)) {
    logger->Info("Buffer created");
    buffer = file.LoadFromFile();
    // Records left in the file go out at once, without waiting for a Send.
    SendFirstInQueue();
}

void BufferSync::Send(Event ev) {
    // Stamped before it is stored, since stored records are const.
    EventUtils::AddEventCreateClientTimestampToPayload(ev);
    EventUtils::AddOnlineStatusToPayload(ev, isSdkOnline);
    buffer.push_back(MakeRef<const Event>(std::move(ev)));
    Persist();
    SendFirstInQueue();
}

void BufferSync::SendFirstInQueue() {
    if (isInProgress || buffer.empty()) {
        return;
    }
    isInProgress = true;
    const Ref<const Event> head = buffer.front();
    Upload(*head);
}

void BufferSync::OnSuccess() {
    isSdkOnline = GAConfig::Online;
    // Must be cleared before SendFirstInQueue, which would otherwise return at once.
    isInProgress = false;
    buffer.pop_front();
    Persist();
    SendFirstInQueue();
}

void BufferSync::OnFailure() {
    isSdkOnline = GAConfig::Offline;
    isInProgress = false;
    const Ref<const Event> head = buffer.at(0);
    // A record without p or without the online key stays unmarked.
    if (head->p && head->p->contains(GAConfig::OnlinePayloadKey)) {
        MarkHeadOffline();
    }
}

}  // namespace brinehold::analytics
