#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/records/island/GridObjectData.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The grid objects of several tables as one list, which can be searched without a scan. Where rows clash, the one
/// added first wins.
class GridObjectIndex {
public:
    using Rows = std::vector<Ref<GridObjectData>>;

    void Add(const Rows& table);

    const Rows& All() const { return all; }
    Ref<GridObjectData> WithId(const std::string& objectId) const;
    Rows AllWithTypeAndLevel(const std::string& typeId, int level) const;
    Ref<GridObjectData> WithTypeAndLevel(const std::string& typeId, int level) const;

private:
    const Rows* FindTier(const std::string& typeId, int level) const;

    Rows all;
    std::unordered_map<std::string, Ref<GridObjectData>> byId;
    std::unordered_map<std::string, std::map<int, Rows>> byTypeAndLevel;
};

}  // namespace brinehold
