/*
 * Fills one star row of the entry screen; the percentage is printed as it comes, so capping and
 * cutting its decimals is left to the caller.
 */
#include "sea_ui/entry/SkirmishCrewDropRateViewPresenter.h"

#include "app/base/utils/NodeExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishCrewDropRateViewPresenter);

void SkirmishCrewDropRateViewPresenter::Setup(float percentage, int amountStars) {
    percentageText->SetText(Format("{0}%", percentage));
    ExtensionMethods::ShowFirst(stars, amountStars);
}

}  // namespace brinehold
