/*
 * Keeps the crew part of the save as separate lists of Refs, with lookups that match on id and
 * unique id. No method here moves a pirate between lists or keeps the lists in step, so code that
 * changes one must update the others itself.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The player's crew and where each of them serves. One pirate can be on several of the lists.
struct RuntimeCrewData {
    /// Berths on the ship.
    int shipCrewSize = 0;
    int crewXpTier = 0;
    int purchasedCrewSlots = 0;
    /// Not yet looked at.
    std::vector<Ref<RuntimePlayerCrewMemberData>> newCrewMembers;
    /// Owned.
    std::vector<Ref<RuntimePlayerCrewMemberData>> availableCrewMembers;
    /// Ever met.
    std::vector<Ref<RuntimePlayerCrewMemberData>> discoveredCrewMembers;
    /// On board.
    std::vector<Ref<RuntimePlayerCrewMemberData>> activeCrewMembers;
    std::vector<Ref<RuntimePlayerCrewMemberData>> depotCrewMembers;
    std::vector<Ref<RuntimePlayerCrewMemberData>> fusionCrewSelection;

    // In each pair, the overload taking a Ref reads the ids through it, so the Ref must not be
    // null.
    bool IsCrewMemberSelectedForFusion(const Ref<RuntimePlayerCrewMemberData>& member) const;
    bool IsCrewMemberSelectedForFusion(std::string_view id, std::uint64_t uniqueId) const;
    bool IsCrewMemberActive(const Ref<RuntimePlayerCrewMemberData>& member) const;
    bool IsCrewMemberActive(std::string_view id, std::uint64_t uniqueId) const;
    // Null entries in the list are reported and skipped.
    bool IsCrewMemberAvailable(const Ref<RuntimePlayerCrewMemberData>& member) const;
    bool IsCrewMemberAvailable(std::string_view id, std::uint64_t uniqueId) const;
    bool IsCrewMemberInDepot(const Ref<RuntimePlayerCrewMemberData>& member) const;
    bool IsCrewMemberInDepot(std::string_view id, std::uint64_t uniqueId) const;
    bool IsNewCrewMember(const Ref<RuntimePlayerCrewMemberData>& member) const;
    bool IsNewCrewMember(std::string_view id, std::uint64_t uniqueId) const;
    bool HasDiscoveredCrewMember(const Ref<RuntimePlayerCrewMemberData>& member) const;
    bool HasDiscoveredCrewMember(std::string_view id, std::uint64_t uniqueId) const;

    // Empty when no discovered member has both ids, so test the result before using it.
    Ref<RuntimePlayerCrewMemberData> GetDiscoveredCrewMember(std::string_view id, std::uint64_t uniqueId) const;
    // Berths less active members, never below 0. The purchased slots are not added in.
    int AvailableSpacesOnShip() const;

    // A new field must be named here as well to be saved.
    JSON_RECORD(RuntimeCrewData, shipCrewSize, crewXpTier, purchasedCrewSlots, newCrewMembers, availableCrewMembers,
                discoveredCrewMembers, activeCrewMembers, depotCrewMembers, fusionCrewSelection);
};

}  // namespace brinehold
