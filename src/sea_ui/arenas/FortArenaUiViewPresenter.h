#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "sea_ui/battle/BattleHudPresenter.h"

namespace brinehold {

class FortMarker;
class GameEntity;
class HpBarView;
class IGameServices;
class Image;
class ReloadSlotHUD;
class SpriteAtlasService;
class Text;
class TutorialService;

/// The screen over a fort arena: the fort's name, health, armour and gun, how many enemies are left, and the buttons
/// to surrender, to read the icons and to open the quests, and where the fort lies while it is out of view.
class FortArenaUiViewPresenter : public BattleHudPresenter {
public:
    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override;

    void Surrender();
    void OnSessionEnding() override;
    int EnemyCount() const;

private:
    void Awake() override;
    void Update() override;
    void WriteEnemyCounter();

    Child<Button> surrenderButton{this, "surrenderButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Text> fortNameText{this, "fortNameText"};
    Child<Text> enemyCounterText{this, "enemyCounterText"};
    Child<Image> resistanceIcon{this, "resistanceIcon"};
    Child<HpBarView> fortBarView{this, "fortBarView"};
    Child<ReloadSlotHUD> reloadSlotHud{this, "reloadSlotHud"};
    Child<FortMarker> fortMarker{this, "fortMarker"};

    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<IGameServices> services;
    Injected<TutorialService> tutorialService;

    Ref<GameEntity> gameEntity;
    /// Follows the group of enemies while the screen shows.
    Lifetime groupListeners;
};

}  // namespace brinehold
