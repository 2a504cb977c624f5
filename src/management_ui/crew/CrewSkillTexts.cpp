/*
 * Formats a skill's value as signed text and works out the value after the fusion bonus, which
 * callers can pass on to be formatted.
 */
#include "management_ui/crew/CrewSkillTexts.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "island/crew/CrewService.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold::CrewSkillTexts {

std::string ValueText(const CrewSkillData& skill, float value) {
    if (skill.isPercentage) {
        // Shares are kept as fractions, so 0.125 is scaled to 12.5 and reads "+12.5%".
        return Format("+{0:0.#}%", value * 100.0f);
    }
    return Format("+{0:0.#}", value);
}

float BuffedValue(DataProviderSystem& dataProvider, const Ref<CrewSkillData>& skill,
                  const RuntimePlayerCrewMemberData& member, int fusionLevel) {
    const Ref<CrewMemberData> data = dataProvider.GetCrewMemberData(member.id);
    // A member without crew data is looked up as star level 0.
    const Ref<CrewFusionData> fusion =
        dataProvider.GetCrewFusionDataByStarLevel(Numbers::RoundToInt(data ? data->starLevel : 0));
    // The fallback reads `skill` directly, so it must not be null.
    return fusion ? CrewService::CalculateBuffedValueForSkill(skill, fusion, fusionLevel) : skill->value;
}

}  // namespace brinehold::CrewSkillTexts
