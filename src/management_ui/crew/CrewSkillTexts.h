#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class DataProviderSystem;
struct CrewSkillData;
struct RuntimePlayerCrewMemberData;

/// How the value of a crew skill reads on every crew screen: "+15%" for a share, "+120" for a plain amount, with at
/// most one decimal.
namespace CrewSkillTexts {

std::string ValueText(const CrewSkillData& skill, float value);

/// The skill's value for the member at a fusion level, with the bonus of the fusion row of the member's star level.
/// A star level without a fusion row gives no bonus.
float BuffedValue(DataProviderSystem& dataProvider, const Ref<CrewSkillData>& skill,
                  const RuntimePlayerCrewMemberData& member, int fusionLevel);

}  // namespace CrewSkillTexts

}  // namespace brinehold
