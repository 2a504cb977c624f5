/*
 * Shows a battle's own icon on the chart and, on a tap, hands the stored battle, position and id
 * to the panel that offers it. Setup must come first, as OnButton ignores taps without a battle.
 */
#include "sea_ui/map/SkirmishZoneMapIconViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/records/battles/SkirmishData.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_enter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishZoneMapIconViewPresenter);

void SkirmishZoneMapIconViewPresenter::Awake() {
    button->onClick.Add(this, [this] { OnButton(); });
}

void SkirmishZoneMapIconViewPresenter::Setup(const Ref<SkirmishData>& newSkirmishData, FloatVector3 position,
                                             std::uint64_t uniqueId) {
    skirmishData = newSkirmishData;
    skirmishPosition = position;
    skirmishUniqueId = uniqueId;
    // The sprite's name comes from the battle's data, so Setup needs a battle that is not null.
    icon->SetSprite(spriteAtlasService->GetSprite(skirmishData->mapIcon));
}

void SkirmishZoneMapIconViewPresenter::OnButton() {
    if (!skirmishData) {
        return;
    }
    // When no panel comes back the tap simply ends, and the icon keeps its data for another.
    if (const auto screen =
            guiService->OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL)) {
        screen->SkirmishSetupFromMap(skirmishData, skirmishPosition, skirmishUniqueId);
    }
}

}  // namespace brinehold
