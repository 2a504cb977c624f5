/*
 * Registers a presenter as the controller of the panel view on its own node.
 */
#include "ui/gui/PanelPresenter.h"

#include "ui/gui/GUIPanelView.h"

namespace brinehold {

GUIPanelView& PanelPresenter::PanelView() const {
    return *GetScript<GUIPanelView>();
}

void PanelPresenter::OnLoaded() {
    PanelView().AssignController(this);
}

}  // namespace brinehold
