/*
 * Fades its node's CanvasGroup a little each frame towards see-through while a hull overlaps the
 * card's rectangle, and back to opaque otherwise.
 */
#include "sea_ui/battle/SeeThroughOverShips.h"

#include <algorithm>
#include <vector>

#include "entities/hud/HUD_Service.h"
#include "platform/async/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(SeeThroughOverShips);

bool SeeThroughOverShips::IsOverAShip() {
    const Rect card = GetNode().GetOrAddScript<RectTransform>()->WorldRect();
    const std::vector<Rect> hulls = hudService->BattleHulls();
    return std::ranges::any_of(hulls, [&](const Rect& hull) { return hull.Overlaps(card); });
}

void SeeThroughOverShips::Update() {
    const float wanted = IsOverAShip() ? SeeThroughAlpha : 1;
    const Handle<CanvasGroup> group = GetNode().GetOrAddScript<CanvasGroup>();
    // At 60 frames a second the step is 0.65 / 60 / 0.25, about 0.043, so a full fade takes 15
    // frames. Unscaled time keeps it moving while game time is slowed or stopped.
    const float step = (1 - SeeThroughAlpha) * Time::UnscaledDeltaTime() / FadeSeconds;
    // The clamp to the wanted value stops the last step from overshooting and flickering around
    // it.
    group->alpha =
        group->alpha < wanted ? std::min(wanted, group->alpha + step) : std::max(wanted, group->alpha - step);
}

}  // namespace brinehold
