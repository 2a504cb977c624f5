#pragma once

#include <string>

#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"

namespace brinehold {

/// The star that pops up on the fusion meter.
class StarFXViewPresenter : public Script {
public:
    void Setup(const std::string& text);

private:
    Child<Text> starValueLabel{this, "starValueLabel"};
};

}  // namespace brinehold
