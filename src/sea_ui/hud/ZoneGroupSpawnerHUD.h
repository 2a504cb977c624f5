#pragma once

#include <limits>
#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;
struct GroupSpawnerComponent;
class SpriteAtlasService;

/// The countdown over the waters where a sunk band of ships will sail again.
class ZoneGroupSpawnerHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    bool StepsOut() const override { return true; }
    bool KeepsOffCargo() const override { return true; }
    /// The whole seconds left; an endless wait counts as the smallest number.
    static int WholeSeconds(float remainingTime);
    /// The object that the spawner sends out next: its one kind, or the kind at its place in the turn of several;
    /// empty when it names none.
    static std::string NextObjectId(const GroupSpawnerComponent& group);

    Child<Image> helperIcon{this, "helperIcon"};
    Child<Text> timer{this, "timer"};
    Child<Text> returnText{this, "returnText"};

    int lastSecond = std::numeric_limits<int>::min();

private:
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> atlasService;
};

}  // namespace brinehold
