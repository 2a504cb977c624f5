#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace brinehold {

/// A sound or a piece of music: 16-bit mono samples. A short clip is kept in memory; a long one, such as a piece of
/// music, stays in its asset and is read a part at a time as it plays.
struct AudioClip {
    /// The address is a sound's name, alone ("coin") or as its asset ("sounds/coin", "sounds/coin.wav").
    /// Each clip is read once. Throws `ContentError` when it is missing or malformed.
    static Ref<AudioClip> Load(std::string_view address);
    static bool Exists(std::string_view address);

    /// In seconds, at pitch 1.
    float Length() const;
    bool IsStreamed() const { return samples.empty(); }
    /// Up to `count` samples from the `first` on, as little-endian bytes; fewer where the clip ends. Throws
    /// `ContentError` when a streamed clip's asset can no longer be read whole.
    std::string Read(std::size_t first, std::size_t count) const;

    std::string name;
    int sampleRate = 0;
    std::size_t sampleCount = 0;
    /// Empty for a streamed clip.
    std::string samples;
    /// Where a streamed clip's samples begin in its asset.
    std::size_t dataOffset = 0;
};

}  // namespace brinehold
