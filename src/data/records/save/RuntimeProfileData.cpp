/*
 * Compares and hashes PvP profiles and lists their gear as pairs of id and level. Equals runs its
 * cheap checks first and sorts the equipment and crew only when those pass, so it may or may not
 * reorder the lists of both profiles. Entries in the lists must not be null, because they are
 * dereferenced.
 */
#include "data/records/save/RuntimeProfileData.h"

#include <algorithm>
#include <tuple>

#include "data/records/common/RecordHash.h"

namespace brinehold {

namespace {

// Ties references to the fields, so the result must not outlive the profile.
auto Captain(const RuntimeProfileData& profile) {
    return std::tie(profile.id, profile.playerName, profile.pirateLevel, profile.shipLevelId, profile.shipLevel,
                    profile.shipStrength, profile.shipSailsId, profile.shipBowspritId);
}

bool SamePiece(const Ref<RuntimeShipEquipmentData>& left, const Ref<RuntimeShipEquipmentData>& right) {
    // Two missing pieces match, and a missing one never matches a present one.
    return left && right ? *left == *right : left == right;
}

bool SamePirate(const Ref<RuntimePlayerCrewMemberData>& left, const Ref<RuntimePlayerCrewMemberData>& right) {
    // The record's equality ignores the fusion level, so it is checked here: one pirate at levels
    // 1 and 2 counts as different.
    return *left == *right && left->fusionLevel == right->fusionLevel;
}

// Sorting both sides makes the original order irrelevant, so A, B matches B, A.
template <class Record, class Same>
bool SameOnceSorted(std::vector<Ref<Record>>& left, std::vector<Ref<Record>>& right, Same same) {
    const auto before = [](const Ref<Record>& first, const Ref<Record>& second) {
        return first->CompareTo(*second) < 0;
    };
    std::sort(left.begin(), left.end(), before);
    std::sort(right.begin(), right.end(), before);
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), same);
}

}  // namespace

bool RuntimeProfileData::Equals(RuntimeProfileData& other) {
    if (this == &other) {
        return true;
    }
    if (Captain(*this) != Captain(other) || !SamePiece(shipFigurehead, other.shipFigurehead)) {
        return false;
    }
    if (equipments.size() != other.equipments.size() || crewMembers.size() != other.crewMembers.size()) {
        return false;
    }
    return SameOnceSorted(equipments, other.equipments, SamePiece) &&
           SameOnceSorted(crewMembers, other.crewMembers, SamePirate);
}

int RuntimeProfileData::GetHashCode() const {
    // Equipment and crew stay out of the hash, so profiles differing only there share one, and
    // sorting the lists cannot change it.
    const int figurehead = shipFigurehead ? shipFigurehead->GetHashCode() : 0;
    return HashOfMembers(id, playerName, pirateLevel, shipLevelId, shipSailsId, shipBowspritId, shipLevel, shipStrength,
                         figurehead);
}

std::vector<std::pair<std::string, int>> RuntimeProfileData::GetShipEquipmentList() const {
    std::vector<std::pair<std::string, int>> list;
    for (const Ref<RuntimeShipEquipmentData>& piece : equipments) {
        list.emplace_back(piece->Id, piece->Level);
    }
    return list;
}

std::vector<std::pair<std::string, int>> RuntimeProfileData::GetShipFigureheadList() const {
    if (!shipFigurehead) {
        return {};
    }
    return {{shipFigurehead->Id, shipFigurehead->Level}};
}

}  // namespace brinehold
