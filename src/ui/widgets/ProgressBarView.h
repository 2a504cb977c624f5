#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

/// A bar that counts up to a maximum, as in "3/10". A full one has no label. The kit `<countBar>` is one.
class ProgressBarView : public Script {
public:
    void Init(int maximum);
    void SetData(int newValue);

private:
    Child<Slider> progressBar{this, "progressBar"};
    Child<Text> progressText{this, "progressText"};
    Setting<int> maxValue{this, "maxValue"};
};

}  // namespace brinehold
