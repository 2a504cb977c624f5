#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace brinehold {

/// A sound or a piece of music in memory: 16-bit mono samples.
struct AudioClip {
    /// The address is a sound's name, alone ("coin") or as its asset ("sounds/coin", "sounds/coin.wav").
    /// Each clip is read once. Throws `ContentError` when it is missing or malformed.
    static Ref<AudioClip> Load(std::string_view address);
    static bool Exists(std::string_view address);

    /// In seconds, at pitch 1.
    float Length() const;

    std::string name;
    int sampleRate = 0;
    std::string samples;
};

}  // namespace brinehold
