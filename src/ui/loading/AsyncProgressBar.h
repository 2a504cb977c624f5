#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

/// Shows `AsyncProgress`. It sits on the root of the loading screen, so `SetActive` shows and hides all of that.
class AsyncProgressBar : public Script {
public:
    void ForceUpdate();

private:
    void Awake() override;
    void Update() override { ForceUpdate(); }

    Child<Text> loadingText{this, "loadingText"};
    Child<Slider> progressBar{this, "progressBar"};
};

}  // namespace brinehold
