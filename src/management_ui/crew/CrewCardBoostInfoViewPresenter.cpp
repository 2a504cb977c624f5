#include "management_ui/crew/CrewCardBoostInfoViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "island/crew/CrewService.h"
#include "management_ui/crew/CrewSkillTexts.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(CrewCardBoostInfoViewPresenter);
REGISTER_SCRIPT(CrewCardBoostInfoIconViewPresenter);
REGISTER_SCRIPT(CrewBoostInfoViewPresenter);
REGISTER_SCRIPT(CrewEvolvableItemViewPresenter);

namespace {

/// The skill's value with the bonus of the member's fusion level, as the crew screens show it.
std::string BuffedText(DataProviderSystem& dataProvider, const Ref<CrewSkillData>& skill,
                       const RuntimePlayerCrewMemberData& member) {
    const Ref<CrewMemberData> data = dataProvider.GetCrewMemberData(member.id);
    const Ref<CrewFusionData> fusion =
        dataProvider.GetCrewFusionDataByStarLevel(Numbers::RoundToInt(data ? data->starLevel : 0));
    // A star level without a fusion row gives no bonus.
    const float value =
        fusion ? CrewService::CalculateBuffedValueForSkill(skill, fusion, member.fusionLevel) : skill->value;
    return CrewSkillTexts::ValueText(*skill, value);
}

}  // namespace

void CrewCardBoostInfoViewPresenter::Setup(const Ref<CrewSkillData>& skill,
                                           const Ref<RuntimePlayerCrewMemberData>& member) {
    icon->SetSprite(spriteAtlasService->GetSprite(dataProviderSystem->GetCrewSkillSettings(skill->type).icon));
    valueText->SetText(BuffedText(*dataProviderSystem, skill, *member));
}

void CrewCardBoostInfoIconViewPresenter::Setup(const Ref<CrewSkillData>& skill) {
    icon->SetSprite(spriteAtlasService->GetSprite(dataProviderSystem->GetCrewSkillSettings(skill->type).icon));
}

void CrewBoostInfoViewPresenter::Setup(const Ref<CrewSkillData>& skill,
                                       const Ref<RuntimePlayerCrewMemberData>& member) {
    const CrewSkillSettings settings = dataProviderSystem->GetCrewSkillSettings(skill->type);
    icon->SetSprite(spriteAtlasService->GetSprite(settings.icon));
    nameText->SetText(Localization::Translate(settings.name));
    valueText->SetText(BuffedText(*dataProviderSystem, skill, *member));
}

void CrewEvolvableItemViewPresenter::Setup(const Ref<Sprite>& sprite) {
    icon->SetSprite(sprite);
}

}  // namespace brinehold
