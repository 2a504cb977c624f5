#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Voice.h"

namespace brinehold {

/// The loudspeakers.
class AudioDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    virtual ~AudioDevice() = default;

    /// Starts, adjusts and stops its channels to match the voices. Voices beyond its channels stay silent.
    virtual void Render(const std::vector<std::shared_ptr<Voice>>& voices, bool suspended) = 0;
};

}  // namespace brinehold
