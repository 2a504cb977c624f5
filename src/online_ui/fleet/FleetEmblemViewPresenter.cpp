/*
 * Draws one emblem by looking up its sprite by name and keeps the data behind it for others to
 * read. The button and the selection mark are optional, so the same view serves for plain display
 * and for picking.
 */
#include "online_ui/fleet/FleetEmblemViewPresenter.h"

#include <utility>

#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"

namespace brinehold {

REGISTER_SCRIPT(FleetEmblemViewPresenter);

void FleetEmblemViewPresenter::Awake() {
    if (selectButton) {
        selectButton->onClick.Add(this, [this] {
            // A view set up without a handler ignores taps.
            if (selectionHandler) {
                selectionHandler(this);
            }
        });
    }
}

void FleetEmblemViewPresenter::Setup(Ref<FleetEmblemData> data, bool isSelected, SelectionHandler handler) {
    selectionHandler = std::move(handler);
    SelectEmblem(isSelected);
    // Null data still updates the handler and the mark, but leaves the emblem and its sprite as
    // they were. ResetEmblem is the way to clear them.
    if (!data) {
        return;
    }
    emblemData = data;
    emblemImage->SetSprite(spriteAtlasService->GetSprite(data->emblemImageName));
}

void FleetEmblemViewPresenter::ResetEmblem() {
    emblemData = nullptr;
    emblemImage->SetSprite(spriteAtlasService->GetSprite(Constants::FLEET_EMPTY_EMBLEM));
}

void FleetEmblemViewPresenter::SelectEmblem(bool isSelected) {
    if (selectionImage) {
        selectionImage->SetActive(isSelected);
    }
}

}  // namespace brinehold
