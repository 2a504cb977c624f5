#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class RectTransform;

/// Forces a size on its box whenever it is shown. A negative side is left as it is.
class UISpriteResizer : public Script {
private:
    void Awake() override;
    void OnEnable() override;

    Setting<float> width{this, "width", -1};
    Setting<float> height{this, "height", -1};
    Handle<RectTransform> rectTransform;
};

}  // namespace brinehold
