/*
 * Fills a reward tile with a picture and a count, and answers a touch with the details of the grid
 * object it holds. The object overload of Setup keeps the object for ShowInfo and hands its icon
 * to the name overload, which does the drawing.
 */
#include "store/offers/PremiumRewardTabViewPresenter.h"

#include "data/records/island/GridObjectData.h"
#include "platform/core/Format.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/ObjectTexts.h"
#include "ui/panel_ids/object_info_panel.h"
#include "ui/popups/ObjectInfoViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumRewardTabViewPresenter);

void PremiumRewardTabViewPresenter::Setup(const Ref<GridObjectData>& object, int quantity) {
    objectData = object;
    // A null object gives an empty icon name, and the count is still set.
    Setup(object ? object->icon : std::string(), quantity);
}

void PremiumRewardTabViewPresenter::Awake() {
    // A tile whose node has no button takes no touches.
    if (const Handle<Button> button = GetScript<Button>()) {
        button->onClick.Add(this, [this] { ShowInfo(); });
    }
}

void PremiumRewardTabViewPresenter::ShowInfo() {
    if (!objectData) {
        return;
    }
    guiService->OpenPanelView<ObjectInfoViewPresenter>(Constants::PANEL_OBJECT_INFO)
        ->Setup(GetObjectName(objectData), GetObjectDescription(objectData), objectIcon->GetSprite());
}

void PremiumRewardTabViewPresenter::Setup(const std::string& iconName, int quantity) {
    objectIcon->SetSpriteNamed(iconName);
    objectQuantity->SetText(Format("X{0}", quantity));
}

}  // namespace brinehold
