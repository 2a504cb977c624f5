#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class SpriteAtlasService;
class ZoneBossActiveTooltipViewPresenter;
struct ZoneBossData;

/// A boss that roams an open area, drawn on the chart; a tap shows its note.
class ZoneMapBossMapViewPresenter : public Script {
public:
    void SetData(const Ref<ZoneBossData>& zoneBossData);

    Child<ZoneBossActiveTooltipViewPresenter> activeTooltip{this, "activeTooltip"};
    Child<Image> zoneBossImage{this, "zoneBossImage"};
    Child<Button> showTooltipButton{this, "showTooltipButton"};
    Child<Button> closeTooltipButton{this, "closeTooltipButton"};

private:
    void Awake() override;

    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
