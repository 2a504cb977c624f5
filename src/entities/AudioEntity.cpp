/*
 * Expands the audio component table once to define the accessors of the entity, with one macro for
 * components that hold data and one for flags, which need no class or getter.
 */
#include "entities/AudioEntity.h"

#include <utility>

#include "entities/components/AudioComponents.h"
#include "entities/model/AudioComponentsLookup.h"

namespace brinehold {

AudioEntity::AudioEntity() : ViewEntity(AudioComponentsLookup::Resource, AudioComponentsLookup::View) {}

#define DATA(Name, getter, Class) \
    COMPONENT_DEFINE_DATA_ACCESSORS(AudioEntity, AudioComponentsLookup::Name, Name, getter, Class)
#define FLAG(Name, Adjective, Class) \
    COMPONENT_DEFINE_FLAG_ACCESSORS(AudioEntity, AudioComponentsLookup::Name, Adjective)
AUDIO_COMPONENTS(DATA, FLAG, COMPONENT_IGNORE)
#undef DATA
#undef FLAG

}  // namespace brinehold
