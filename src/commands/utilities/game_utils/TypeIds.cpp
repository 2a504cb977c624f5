/*
 * Sorts type ids by their text alone, case included. Most checks ask whether a listed resource
 * name remains once a fixed prefix and suffix are cut away; the others compare with whole words.
 */
#include <array>

#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

// A name added here is at once accepted in its plain, raw, harvested, seed and seed generator
// forms.
constexpr std::array<std::string_view, 6> Resources{"wood", "iron", "cloth", "rope", "wheat", "salt"};

/// Whether the id is the name of a resource between these two.
bool NamesResource(std::string_view prefix, std::string_view typeId, std::string_view suffix) {
    if (!typeId.starts_with(prefix)) {
        return false;
    }
    typeId.remove_prefix(prefix.size());
    // The suffix is tested before its length is subtracted, so the length cannot fall below zero.
    // "wood_raw" leaves "wood" and passes; "wood_raw_harvested" does not end in "_raw" and fails.
    return typeId.ends_with(suffix) && Lists::Contains(Resources, typeId.substr(0, typeId.size() - suffix.size()));
}

}  // namespace

bool GameUtils::IsResource(std::string_view typeId) {
    return Lists::Contains(Resources, typeId);
}

bool GameUtils::IsRawResource(std::string_view typeId) {
    return NamesResource("", typeId, "_raw");
}

bool GameUtils::IsRawHarvestedResource(std::string_view typeId) {
    return NamesResource("", typeId, "_raw_harvested");
}

bool GameUtils::IsResourceGenerator(std::string_view typeId) {
    return typeId == Constants::OBJECT_TYPE_RESOURCE_GENERATOR;
}

bool GameUtils::IsResourceContainer(std::string_view typeId) {
    // A plain name such as "wood" is not a container.
    return IsRawResource(typeId) || IsRawHarvestedResource(typeId) || IsResourceGenerator(typeId);
}

bool GameUtils::IsTypeSeed(std::string_view typeId) {
    return NamesResource("seed_", typeId, "");
}

bool GameUtils::IsTypeSeedGenerator(std::string_view typeId) {
    return NamesResource("", typeId, "_seed_generator");
}

bool GameUtils::IsOnShip(std::string_view typeId) {
    return typeId == "ship" || typeId == "extension" || typeId == "empty";
}

std::string GameUtils::GetSeedGeneratorType(std::string_view objectId) {
    // "big" may stand anywhere in the id; every other id, even an empty one, gives "small".
    return Strings::Contains(objectId, "big") ? "big" : "small";
}

}  // namespace brinehold
