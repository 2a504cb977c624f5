#pragma once

#include <string>

#include "analytics/client/buffer/BufferFile.h"
#include "analytics/client/buffer/IBuffer.h"

namespace brinehold::analytics {

class GAConfig;
class IHttpAdapter;

/// What all buffers have: the list of records, its file and the uploader.
class AbstractBuffer : public IBuffer {
protected:
    AbstractBuffer(const std::string& className, const std::string& bufferFile, Ref<GAConfig> config,
                   Ref<IHttpAdapter> httpAdapter);

    /// One of the two handlers follows on the main thread, unless `uploads` has ended by then.
    void Upload(const Event& record);
    virtual void OnSuccess() = 0;
    virtual void OnFailure() = 0;
    /// Notes in the oldest record that it could not be sent.
    void MarkHeadOffline();

    Ref<Logger> logger;
    Ref<GAConfig> config;
    BufferFile file;
    EventList buffer;
    /// An upload is under way.
    bool isInProgress = false;
    Lifetime uploads;

private:
    Ref<IHttpAdapter> httpAdapter;
};

}  // namespace brinehold::analytics
