#pragma once

#include <utility>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CameraService;
class DataProviderSystem;
class EntityFactory;
class Image;
class SpriteAtlasService;
class Text;
struct ZoneBossData;

/// The moment a sea monster falls: its prize shines on the screen, and a tap sends it to the mailbox before the
/// player sails on.
class ZoneBossVictoryViewPresenter : public Script {
public:
    /// Seconds after the prize has flown to the mailbox before the panel lets the player go.
    static constexpr float VFX_BUFFER = 1.5F;

    void SetData(const Ref<ZoneBossData>& zoneBossData, Action<> onComplete);
    void OnTapToCollect();

private:
    void Awake() override;
    void OnDisable() override;

    Child<Button> tapToCollectButton{this, "tapToCollectButton"};
    Child<Image> rewardImage{this, "rewardImage"};
    Child<Image> rewardBackgroundRaysImage{this, "rewardBackgroundRaysImage"};
    Child<Text> rewardRarityText{this, "rewardRarityText"};
    Child<Node> mailBox{this, "mailBox"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<EntityFactory> entityFactory;
    Injected<CameraService> cameraService;

    Action<> completionHandler;
};

}  // namespace brinehold
