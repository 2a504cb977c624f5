#include "sea_ui/entry/SkirmishCrewDropRateViewPresenter.h"

#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishCrewDropRateViewPresenter);

void SkirmishCrewDropRateViewPresenter::Setup(float percentage, int amountStars) {
    percentageText->SetText(Format("{0}%", percentage));
    for (std::size_t index = 0; index < stars.size(); ++index) {
        stars.at(index)->SetActive(static_cast<int>(index) < amountStars);
    }
}

}  // namespace brinehold
