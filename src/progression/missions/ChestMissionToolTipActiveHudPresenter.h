#pragma once

#include <functional>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;
class SpriteAtlasService;
struct MissionSlotData;

/// The tooltip of a running chest mission: what to do, and the kind of weapon it asks for.
class ChestMissionToolTipActiveHudPresenter : public Script {
public:
    void Setup(const Ref<MissionSlotData>& missionSlotData, std::function<void()> closeTooltip);
    void TooltipCloseOnCompleteHandler();

private:
    Child<Text> toolTipTitle{this, "toolTipTitle"};
    Child<Text> toolTipDescription{this, "toolTipDescription"};
    Child<Image> toolTipImage{this, "toolTipImage"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    std::function<void()> closeTooltipCompletion;
};

}  // namespace brinehold
