/*
 * Expands the game table into names and types in the enum's order, so one index reads both arrays.
 */
#include "entities/model/GameComponentsLookup.h"

#include "entities/GameEntity.h"

namespace brinehold {

const char* const GameComponentsLookup::componentNames[] = {
    GAME_COMPONENTS(COMPONENT_NAME_TEXT, COMPONENT_NAME_TEXT, COMPONENT_NAME_TEXT)};

const std::array<TypeId, GameComponentsLookup::TotalComponents>& GameComponentsLookup::componentTypes() {
    // Built on the first call and kept, so the reference returned stays valid.
    static const std::array types = {GAME_COMPONENTS(COMPONENT_TYPE, COMPONENT_TYPE, COMPONENT_SHARED_TYPE)};
    return types;
}

}  // namespace brinehold
