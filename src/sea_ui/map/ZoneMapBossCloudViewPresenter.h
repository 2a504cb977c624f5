#pragma once

#include "platform/core/Rect.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;

/// The boss inside an area's cloud on the chart. Its note opens by itself while the cloud lies wholly in the middle
/// column of the screen, until the player opens or closes the note by hand.
class ZoneMapBossCloudViewPresenter : public Script {
public:
    static constexpr int FRAMES_FOR_EACH_EXECUTION = 5;

    /// The full note for the next boss to fight, the short one for a later boss.
    void SetData(bool showActiveBossTooltip);
    /// The clouds at the chart's left and right ends test against the wider side columns, for the life of the view.
    void SetScreenWidthPercentageAsSides();
    void ShowTooltip(bool value);

    OptionalChild<Node> activeTooltip{this, "activeTooltip"};
    OptionalChild<Button> showTooltipButton{this, "showTooltipButton"};
    OptionalChild<Button> closeTooltipButton{this, "closeTooltipButton"};
    OptionalChild<Node> inactiveTooltip{this, "inactiveTooltip"};
    OptionalChild<Button> showInactiveTooltipButton{this, "showInactiveTooltipButton"};
    OptionalChild<Button> closeInactiveTooltipButton{this, "closeInactiveTooltipButton"};

    float screenWidthPercentage = 0;
    float screenHeightPercentage = 0;
    Rect viewBounds;
    Handle<Node> currentTooltip;
    bool canShowTooltip = true;

private:
    void Awake() override;
    void FixedUpdate() override;
    void ComputeViewBounds();
    void OnShowByHand();
    void OnCloseByHand();

    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
