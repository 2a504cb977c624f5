#include "management_ui/crew/CrewSkillTexts.h"

#include "data/records/crew/CrewSkillData.h"
#include "platform/core/Format.h"

namespace brinehold::CrewSkillTexts {

std::string ValueText(const CrewSkillData& skill, float value) {
    if (skill.isPercentage) {
        return Format("+{0:0.#}%", value * 100.0f);
    }
    return Format("+{0:0.#}", value);
}

}  // namespace brinehold::CrewSkillTexts
