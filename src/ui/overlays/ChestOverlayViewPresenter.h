#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"

namespace brinehold {

class SpriteAtlasService;

/// Shows off a chest that the player has won.
class ChestOverlayViewPresenter : public Script {
public:
    void Setup(const std::string& icon);

private:
    Child<Image> chestIcon{this, "chestIcon"};
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
