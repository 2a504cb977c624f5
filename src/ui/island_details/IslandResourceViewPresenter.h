#pragma once

#include "app/base/pools/IPoolService.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class RuntimePlayerDataService;
class TimeService;

/// One object in the island panel. Its timer runs down here alone, and is written back nowhere.
class IslandResourceViewPresenter : public Script, public IPoolEntitySpawn, public IPoolEntityDespawn {
public:
    /// `completeIcon`, if any, replaces the icon when the timer ends.
    void SetData(float timer, const Ref<Sprite>& icon, const Ref<Sprite>& completeIcon = {});

    void OnSpawn() override { SetActive(true); }
    void OnDespawn() override { SetActive(false); }

private:
    void Awake() override;
    void Update() override;
    void OnPause(bool paused);
    void ShowTime();

    Child<Image> iconImage{this, "iconImage"};
    Child<Node> timerContainer{this, "timerContainer"};
    Child<Text> timeText{this, "timeText"};
    Injected<RuntimePlayerDataService> playerService;
    Injected<TimeService> timeService;
    float currentTimer = 0;
    Ref<Sprite> timerCompleteIcon;
};

}  // namespace brinehold
