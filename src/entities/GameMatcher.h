#pragma once

#include "entities/model/GameComponentsLookup.h"
#include "platform/ecs/Matcher.h"

namespace brinehold {

/// A matcher for each component of the game context, named after it, and the two ways to begin combining them.
struct GameMatcher : MatcherBuilders {
#define COMPONENT_MATCHER(Name, ...) \
    static constexpr Matcher Name{GameComponentsLookup::Name, GameComponentsLookup::componentNames};
    GAME_COMPONENTS(COMPONENT_MATCHER, COMPONENT_MATCHER, COMPONENT_MATCHER)
#undef COMPONENT_MATCHER
};

}  // namespace brinehold
