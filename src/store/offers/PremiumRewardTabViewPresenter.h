#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class GUIService;
struct GridObjectData;

/// One thing that a pack holds, as a tile: its picture and how many. A touch on a tile made from a grid object
/// opens its details, as one on a good in the hold does.
class PremiumRewardTabViewPresenter : public Script {
public:
    void Setup(const Ref<GridObjectData>& object, int quantity);
    void Setup(const std::string& iconName, int quantity);

private:
    void Awake() override;
    void ShowInfo();

    Injected<GUIService> guiService;
    Child<Image> objectIcon{this, "objectIcon"};
    Child<Text> objectQuantity{this, "objectQuantity"};
    Ref<GridObjectData> objectData;
};

}  // namespace brinehold
