/*
 * Gives a roaming boss its picture and note on the chart, and lets two buttons open and close that
 * note.
 */
#include "sea_ui/map/ZoneMapBossMapViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/records/sea/ZoneBossData.h"
#include "platform/scene/Node.h"
#include "sea_ui/map/ZoneBossTooltips.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapBossMapViewPresenter);

void ZoneMapBossMapViewPresenter::Awake() {
    showTooltipButton->onClick.Add(this, [this] { activeTooltip->GetNode().SetActive(true); });
    closeTooltipButton->onClick.Add(this, [this] { activeTooltip->GetNode().SetActive(false); });
}

void ZoneMapBossMapViewPresenter::SetData(const Ref<ZoneBossData>& zoneBossData) {
    zoneBossImage->SetSprite(spriteAtlasService->GetSprite(zoneBossData->mapIcon));
    activeTooltip->Setup(zoneBossData);
    // Each SetData leaves the note closed, so a view handed another boss does not start with the
    // note still open.
    activeTooltip->GetNode().SetActive(false);
}

}  // namespace brinehold
