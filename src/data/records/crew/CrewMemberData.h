#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/CrewState.h"
#include "data/records/enums/CurrencyType.h"
#include "data/records/island/ObjectData.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A kind of pirate that the player can hire.
struct CrewMemberData : ObjectData {
    float starLevel = 0;
    bool canHarvest = false;
    /// Seconds.
    float harvestTime = 0;
    /// With the fusion bonus. Set by the crew service, never read from a table.
    float harvestTimeBuffed = 0;
    std::string mergeablesIcon;
    /// Object or type ids that it carries off to merge.
    std::vector<std::string> mergeables;
    float moveSpeed = 0;
    /// With the fusion bonus. Set by the crew service, never read from a table.
    float moveSpeedBuffed = 0;
    CurrencyType currencyType = CurrencyType::Soft;
    int hiringCost = 0;
    CrewState startState = CrewState::IdleNotHired;
    std::string harvestTargetVFX;
    std::string harvestVFX;
    std::string icon;
    int hireRewardXp = 0;
    std::string tierId;
    /// What it adds towards the crew's tier.
    int tierPoints = 0;
    /// Skill pools; it draws one skill from each.
    std::vector<std::string> skills;

    JSON_RECORD(CrewMemberData, objectId, typeId, (viewTemplate, "template"), starLevel, canHarvest, harvestTime,
                mergeablesIcon, mergeables, moveSpeed, (currencyType, "currencyType", JsonField::EnumAsName),
                hiringCost, (startState, "startState", JsonField::EnumAsName), harvestTargetVFX, harvestVFX, icon,
                hireRewardXp, tierId, tierPoints, skills);
};

TABLE_ROOT(CrewMembersDataRoot, CrewMemberData);

}  // namespace brinehold
