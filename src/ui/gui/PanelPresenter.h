#pragma once

#include "platform/scene/Script.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class GUIPanelView;

/// The base of presenters that sit on a panel's root, beside its `GUIPanelView`, and want to hear from it.
class PanelPresenter : public Script, public IGUIController {
public:
    void OnRefresh() override {}
    void OnAppear() override {}
    void OnDisappear() override {}
    void OnTearDown() override {}

protected:
    GUIPanelView& PanelView() const;

private:
    void OnLoaded() final;
};

}  // namespace brinehold
