#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class FleetEmblemViewPresenter;
class GUIService;
struct FleetEmblemData;

/// The emblems that a fleet may fly, one of them marked.
class FleetFlagPanelViewPresenter : public PanelPresenter {
public:
    /// Without a preselection the first emblem is marked.
    void Setup(Ref<FleetEmblemData> preselectedEmblem);

private:
    void Awake() override;
    void OnDisable() override;
    void Select(FleetEmblemViewPresenter* emblem);

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> chooseButton{this, "chooseButton"};
    Child<Node> emblemContainer{this, "emblemContainer"};
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    PooledRows emblemViews;
    std::vector<Handle<FleetEmblemViewPresenter>> shownEmblems;
    Handle<FleetEmblemViewPresenter> selectedEmblem;
};

}  // namespace brinehold
