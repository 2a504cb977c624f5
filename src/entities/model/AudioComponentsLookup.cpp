/*
 * Expands the audio table once into names and once into types, in the enum's order, so one index
 * reads both arrays.
 */
#include "entities/model/AudioComponentsLookup.h"

#include "entities/AudioEntity.h"

namespace brinehold {

const char* const AudioComponentsLookup::componentNames[] = {
    AUDIO_COMPONENTS(COMPONENT_NAME_TEXT, COMPONENT_NAME_TEXT, COMPONENT_NAME_TEXT)};

const std::array<TypeId, AudioComponentsLookup::TotalComponents>& AudioComponentsLookup::componentTypes() {
    // The array takes its length from the rows, and the return compiles only if that equals
    // TotalComponents.
    static const std::array types = {AUDIO_COMPONENTS(COMPONENT_TYPE, COMPONENT_TYPE, COMPONENT_SHARED_TYPE)};
    return types;
}

}  // namespace brinehold
