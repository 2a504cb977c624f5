#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

struct Sprite;

/// The clock on the chart where a band of ships was sunk and will sail again. It runs while the chart holds the game
/// still, and goes away when the time is up; a tap shows or hides its balloon.
class ZoneMapTimerViewPresenter : public Script {
public:
    void SetData(Vector2 position, float remainingTimerTime, const Ref<Sprite>& icon);
    void SetData(Vector2 position, float remainingTimerTime);
    void OnSpawn() { GetNode().SetActive(true); }
    void OnDespawn();

    Child<Button> button{this, "button"};
    Child<Node> content{this, "content"};
    Child<Text> timerText{this, "timerText"};
    Child<Image> mapIcon{this, "mapIcon"};
    RectTransform& rectTransform() const { return *GetScript<RectTransform>(); }

    float remainingTime = 0;

private:
    void Awake() override;
    void Update() override;
    void ShowTime();
};

}  // namespace brinehold
