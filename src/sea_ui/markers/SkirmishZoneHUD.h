#pragma once

#include "sea_ui/markers/BattleMarkerHUD.h"

namespace brinehold {

class SpriteAtlasService;
struct SkirmishData;

/// The marker over a battle waiting at sea, with its sign and the button that offers it. Lingering beside it with it
/// on the left offers it too.
class SkirmishZoneHUD : public BattleMarkerHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void Enter() override { EnterSkirmish(); }
    void EnterSkirmish();

    Child<Image> hudIcon{this, "hudIcon"};

    Ref<SkirmishData> skirmishData;

private:
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
