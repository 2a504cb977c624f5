#pragma once

#include <string>

namespace brinehold {

struct CrewSkillData;

/// How the value of a crew skill reads on every crew screen: "+15%" for a share, "+120" for a plain amount, with at
/// most one decimal.
namespace CrewSkillTexts {

std::string ValueText(const CrewSkillData& skill, float value);

}  // namespace CrewSkillTexts

}  // namespace brinehold
