#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"

namespace brinehold {

class Image;

/// The gauge over an object that wants what the player is carrying.
class OrderListDropComponentHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

private:
    Child<Image> fillImage{this, "fillImage"};
};

}  // namespace brinehold
