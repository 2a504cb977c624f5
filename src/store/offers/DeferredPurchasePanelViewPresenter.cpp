#include "store/offers/DeferredPurchasePanelViewPresenter.h"

#include "app/base/Constants.h"
#include "app/base/time/GameTimeSystem.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(DeferredPurchasePanelViewPresenter);

namespace {

constexpr char Panel[] = "deferred_purchase_information";
constexpr char WorldMapState[] = "world_map_state";

}  // namespace

void DeferredPurchasePanelViewPresenter::Awake() {
    okButton->onClick.Add(this, [this] { guiService->ClosePanelView(Panel); });
}

void DeferredPurchasePanelViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void DeferredPurchasePanelViewPresenter::OnDisable() {
    // The world map keeps the clock stopped itself.
    const std::string state = guiService->CurrentStateId();
    if (!state.empty() && state != WorldMapState) {
        GameTimeSystem::Resume();
    }
}

}  // namespace brinehold
