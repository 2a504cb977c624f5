#pragma once

#include <string>

#include "analytics/client/GAConfig.h"
#include "analytics/client/buffer/AbstractBuffer.h"

namespace brinehold::analytics {

/// The buffer without a thread: it writes its file in the frame. It keeps an online flag of its own.
class BufferSync final : public AbstractBuffer {
public:
    BufferSync(const std::string& bufferFile, Ref<GAConfig> config, Ref<IHttpAdapter> httpAdapter);

    void Send(Event ev) override;
    void Persist() override { file.WriteToFile(buffer); }
    void KickQueue() override { SendFirstInQueue(); }
    void DestroyBuffer() override {}
    bool HasPendingEvents() const override { return !buffer.empty(); }

private:
    void SendFirstInQueue();
    void OnSuccess() override;
    void OnFailure() override;

    std::string isSdkOnline = GAConfig::Online;
};

}  // namespace brinehold::analytics
