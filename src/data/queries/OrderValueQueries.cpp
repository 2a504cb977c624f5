/*
 * Turns an order value into grid objects that are worth that much, taking as many as fit from the
 * highest tier down. A tier's worth comes from its level for plain types and from
 * `containerStorage` for containers. GetObjectIdsWithOrderValue chooses between the two, and the
 * method for quantities counts its result by id.
 */
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace brinehold {

namespace {

/// Moves as much of `orderValue` into `ids` as objects of that worth can hold.
void TakeWhileItFits(const std::string& objectId, int worth, int& orderValue, std::vector<std::string>& ids) {
    // Subtracting a worth of zero or less would never bring `orderValue` down, and the loop below
    // would not end.
    if (worth <= 0) {
        return;
    }
    while (orderValue >= worth) {
        ids.push_back(objectId);
        orderValue -= worth;
    }
}

}  // namespace

std::string DataProviderSystem::GetObjectIdWithOrderValue(const std::string& typeId, int orderValue) {
    const Ref<GridObjectData> tier =
        GetGridObjectDataWithTypeAndLevel(typeId, GameUtils::OrderValueToLevel(orderValue));
    return tier ? tier->objectId : std::string();
}

std::vector<std::string> DataProviderSystem::GetObjectIdsWithOrderValue(const std::string& typeId, int orderValue) {
    // The level 0 object decides for the whole type whether it is treated as a container.
    const Ref<GridObjectData> lowest = GetGridObjectDataWithTypeAndLevel(typeId, 0);
    if (lowest && lowest->containerStorage > 0) {
        return GetObjectIdsWithOrderValueInTier(typeId, orderValue);
    }
    std::vector<std::string> ids;
    for (int level = GameUtils::OrderValueToLevel(orderValue); level >= 0; --level) {
        // A level without an object is skipped, and its share passes to the lower levels. What is
        // still left after level 0 is dropped.
        if (const Ref<GridObjectData> tier = GetGridObjectDataWithTypeAndLevel(typeId, level)) {
            TakeWhileItFits(tier->objectId, GameUtils::LevelToOrderValue(level), orderValue, ids);
        }
    }
    return ids;
}

std::vector<std::string> DataProviderSystem::GetObjectIdsWithOrderValueInTier(const std::string& typeId,
                                                                              int orderValue) {
    int tierCount = 0;
    // Counting stops at the first gap, so with levels 0, 1 and 3 only 0 and 1 are used.
    while (GetGridObjectDataWithTypeAndLevel(typeId, tierCount)) {
        ++tierCount;
    }
    if (tierCount == 0) {
        throw ContentError(Format("The container type \"{0}\" has no object of level 0.", typeId));
    }
    std::vector<std::string> ids;
    // With storages of 10, 50 and 200, a value of 275 takes 200 once, 50 once and 10 twice; the
    // last 5 fit nowhere and are left out.
    for (int level = tierCount - 1; level >= 0; --level) {
        const Ref<GridObjectData> tier = GetGridObjectDataWithTypeAndLevel(typeId, level);
        TakeWhileItFits(tier->objectId, tier->containerStorage, orderValue, ids);
    }
    return ids;
}

OrderedMap<std::string, int> DataProviderSystem::GetObjectsIdAndQuantitiesWithOrderValue(const std::string& typeId,
                                                                                         int orderValue) {
    OrderedMap<std::string, int> quantities;
    for (const std::string& objectId : GetObjectIdsWithOrderValue(typeId, orderValue)) {
        ++quantities[objectId];
    }
    return quantities;
}

}  // namespace brinehold
