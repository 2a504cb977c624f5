#pragma once

#include <utility>

#include "commands/upgrades/UpgradeScene.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
struct HighlightCameraSettingsData;

/// The show that is made of a weapon or a piece of armour that has gone up a level.
class LevelUpScene : public UpgradeScene {
public:
    explicit LevelUpScene(Ref<GameEntity> piece) : equipment(std::move(piece)) {}

    /// Closes in on the piece and opens its panel. The panel's button runs `completion`, which must keep this alive.
    void Play(const HighlightCameraSettingsData& timing, const Action<>& completion);
    void Finish();

private:
    float OrthographicSize(float padding);
    void FocusOnEquipment(float duration);
    void ShowPanel(const Action<>& completion, float seconds);

    Injected<DataProviderSystem> dataProviderSystem;
    Ref<GameEntity> equipment;
};

}  // namespace brinehold
