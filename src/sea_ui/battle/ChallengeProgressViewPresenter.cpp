/*
 * Paints one challenge line from the values handed to Setup; it keeps no clock, so its colour and
 * tick change only when the caller calls Setup again.
 */
#include "sea_ui/battle/ChallengeProgressViewPresenter.h"

#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(ChallengeProgressViewPresenter);

void ChallengeProgressViewPresenter::Setup(int seconds, bool isCompleted, float timeElapsed, bool isWon) {
    // The comparison is strict: with 60 seconds allowed, 60.0 elapsed still has the normal colour
    // and 60.1 the fail colour.
    const Color colour = timeElapsed > static_cast<float>(seconds) ? *failColor : *normalColor;
    text->color = colour;
    icon->color = colour;
    completedState->SetActive(isCompleted && isWon);
    text->SetText(Format(ScriptLocalization::General::TimerObjectives(), seconds));
}

}  // namespace brinehold
