#pragma once

#include <string>

#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

/// A rising text with an icon beside it, which shows only when there is a sprite for it.
class FloatingTextWithIconViewPresenter : public Script {
public:
    void Setup(const std::string& message, const Ref<Sprite>& sprite);

private:
    Child<Image> icon{this, "icon"};
    Child<Text> upgradeText{this, "upgradeText"};
};

}  // namespace brinehold
