#pragma once

#include <limits>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;
class SpriteAtlasService;

/// The countdown over the waters where a sunk band of ships will sail again.
class ZoneGroupSpawnerHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    /// The whole seconds left; an endless wait counts as the smallest number.
    static int WholeSeconds(float remainingTime);

    Child<Image> helperIcon{this, "helperIcon"};
    Child<Text> timer{this, "timer"};

    int lastSecond = std::numeric_limits<int>::min();

private:
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> atlasService;
};

}  // namespace brinehold
