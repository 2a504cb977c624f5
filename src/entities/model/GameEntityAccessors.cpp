/*
 * Gives GameEntity the bodies of its component accessors, one set for each DATA or FLAG row of the
 * game table.
 */
#include <utility>

#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/model/GameComponentsLookup.h"

namespace brinehold {

GameEntity::GameEntity() : ViewEntity(GameComponentsLookup::Resource, GameComponentsLookup::View) {}

#define DATA(Name, getter, Class) \
    COMPONENT_DEFINE_DATA_ACCESSORS(GameEntity, GameComponentsLookup::Name, Name, getter, Class)
#define FLAG(Name, Adjective, Class) COMPONENT_DEFINE_FLAG_ACCESSORS(GameEntity, GameComponentsLookup::Name, Adjective)
// SHARED rows expand to nothing here, because ViewEntity already defines the accessors for
// Resource and View.
GAME_COMPONENTS(DATA, FLAG, COMPONENT_IGNORE)
#undef DATA
#undef FLAG

}  // namespace brinehold
