#pragma once

#include "entities/model/AudioComponentsLookup.h"
#include "platform/ecs/Matcher.h"

namespace brinehold {

/// A matcher for each component of the audio context, named after it, and the two ways to begin combining them.
struct AudioMatcher : MatcherBuilders {
#define COMPONENT_MATCHER(Name, ...) \
    static constexpr Matcher Name{AudioComponentsLookup::Name, AudioComponentsLookup::componentNames};
    AUDIO_COMPONENTS(COMPONENT_MATCHER, COMPONENT_MATCHER, COMPONENT_MATCHER)
#undef COMPONENT_MATCHER
};

}  // namespace brinehold
