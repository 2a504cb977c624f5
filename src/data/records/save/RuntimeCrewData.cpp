/*
 * Answers which of the crew lists a pirate is on by searching the list for a record with the same
 * id and unique id. The overloads that take a member read its two ids and pass them on, so the
 * member must not be null. The searches go through FindMember, except the one for available crew,
 * which walks its list itself so that it can report null entries. Nothing here changes a list.
 */
#include "data/records/save/RuntimeCrewData.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

using Member = Ref<RuntimePlayerCrewMemberData>;

// Both ids must match: two pirates with the same id but different unique ids are different
// pirates. The member is dereferenced, so it must not be null.
bool Is(const Member& member, std::string_view id, std::uint64_t uniqueId) {
    return member->id == id && member->uniqueId == uniqueId;
}

// Gives an empty Ref when nothing matches, which HasMember turns into false.
Member FindMember(const std::vector<Member>& members, std::string_view id, std::uint64_t uniqueId) {
    return Lists::FindFirst(members, [&](const Member& member) { return Is(member, id, uniqueId); });
}

bool HasMember(const std::vector<Member>& members, std::string_view id, std::uint64_t uniqueId) {
    return static_cast<bool>(FindMember(members, id, uniqueId));
}

}  // namespace

bool RuntimeCrewData::IsCrewMemberSelectedForFusion(const Member& member) const {
    return IsCrewMemberSelectedForFusion(member->id, member->uniqueId);
}

bool RuntimeCrewData::IsCrewMemberSelectedForFusion(std::string_view id, std::uint64_t uniqueId) const {
    return HasMember(fusionCrewSelection, id, uniqueId);
}

bool RuntimeCrewData::IsCrewMemberActive(const Member& member) const {
    return IsCrewMemberActive(member->id, member->uniqueId);
}

bool RuntimeCrewData::IsCrewMemberActive(std::string_view id, std::uint64_t uniqueId) const {
    return HasMember(activeCrewMembers, id, uniqueId);
}

bool RuntimeCrewData::IsCrewMemberAvailable(const Member& member) const {
    return IsCrewMemberAvailable(member->id, member->uniqueId);
}

bool RuntimeCrewData::IsCrewMemberAvailable(std::string_view id, std::uint64_t uniqueId) const {
    for (const Member& member : availableCrewMembers) {
        // A null entry is reported and passed over, so a pirate listed after it is still found.
        if (!member) {
            ErrorReporting::RecordException("NullCrewMemberException",
                                            "Crew Member element in Available Crew Members list is null");
        } else if (Is(member, id, uniqueId)) {
            return true;
        }
    }
    return false;
}

bool RuntimeCrewData::IsCrewMemberInDepot(const Member& member) const {
    return IsCrewMemberInDepot(member->id, member->uniqueId);
}

bool RuntimeCrewData::IsCrewMemberInDepot(std::string_view id, std::uint64_t uniqueId) const {
    return HasMember(depotCrewMembers, id, uniqueId);
}

bool RuntimeCrewData::IsNewCrewMember(const Member& member) const {
    return IsNewCrewMember(member->id, member->uniqueId);
}

bool RuntimeCrewData::IsNewCrewMember(std::string_view id, std::uint64_t uniqueId) const {
    return HasMember(newCrewMembers, id, uniqueId);
}

bool RuntimeCrewData::HasDiscoveredCrewMember(const Member& member) const {
    return HasDiscoveredCrewMember(member->id, member->uniqueId);
}

bool RuntimeCrewData::HasDiscoveredCrewMember(std::string_view id, std::uint64_t uniqueId) const {
    return HasMember(discoveredCrewMembers, id, uniqueId);
}

Member RuntimeCrewData::GetDiscoveredCrewMember(std::string_view id, std::uint64_t uniqueId) const {
    return FindMember(discoveredCrewMembers, id, uniqueId);
}

int RuntimeCrewData::AvailableSpacesOnShip() const {
    // The size is cast to int before the subtraction, because unsigned arithmetic would wrap
    // instead of going below zero. With 4 berths and 6 active members the difference is -2, and
    // max turns it into 0.
    return std::max(shipCrewSize - static_cast<int>(activeCrewMembers.size()), 0);
}

}  // namespace brinehold
