#pragma once

#include <cstdint>

#include "app/base/values/FloatVector3.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;
class SpriteAtlasService;
struct SkirmishData;

/// A battle waiting at sea, drawn on the chart of its zone. A tap offers the battle; the ship comes back to the
/// battle's place in the zone afterwards.
class SkirmishZoneMapIconViewPresenter : public Script {
public:
    void Setup(const Ref<SkirmishData>& skirmishData, FloatVector3 skirmishPosition, std::uint64_t skirmishUniqueId);
    void OnButton();

    Child<Image> icon{this, "icon"};
    Child<Button> button{this, "button"};

    Ref<SkirmishData> skirmishData;
    FloatVector3 skirmishPosition;
    std::uint64_t skirmishUniqueId = 0;

private:
    void Awake() override;

    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
