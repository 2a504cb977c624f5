/*
 * Add puts each row in one list and, where its keys aren't empty, in a map by id and a map by type
 * and level, which the lookups then read without changing them. A level's bucket is created
 * together with its first row, so a bucket that FindTier finds is never empty and front() is
 * valid.
 */
#include "data/queries/GridObjectIndex.h"

namespace brinehold {

void GridObjectIndex::Add(const Rows& table) {
    for (const Ref<GridObjectData>& row : table) {
        all.push_back(row);
        if (!row->objectId.empty()) {
            // emplace leaves an existing entry alone, which is what lets the first row with an id
            // win; an assignment would favour the last.
            byId.emplace(row->objectId, row);
        }
        if (!row->typeId.empty()) {
            byTypeAndLevel[row->typeId][row->level].push_back(row);
        }
    }
}

Ref<GridObjectData> GridObjectIndex::WithId(const std::string& objectId) const {
    const auto found = byId.find(objectId);
    return found != byId.end() ? found->second : nullptr;
}

GridObjectIndex::Rows GridObjectIndex::AllWithTypeAndLevel(const std::string& typeId, int level) const {
    const Rows* tier = FindTier(typeId, level);
    return tier ? *tier : Rows();
}

Ref<GridObjectData> GridObjectIndex::WithTypeAndLevel(const std::string& typeId, int level) const {
    const Rows* tier = FindTier(typeId, level);
    return tier ? tier->front() : nullptr;
}

const GridObjectIndex::Rows* GridObjectIndex::FindTier(const std::string& typeId, int level) const {
    const auto chain = byTypeAndLevel.find(typeId);
    if (chain == byTypeAndLevel.end()) {
        return nullptr;
    }
    const auto tier = chain->second.find(level);
    return tier != chain->second.end() ? &tier->second : nullptr;
}

}  // namespace brinehold
