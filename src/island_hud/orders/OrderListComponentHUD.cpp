/*
 * Drives one line of an order: its icon, progress, buttons and a temporary hint. Init binds the
 * line to an id and fresh handlers, UpdateOrderListProgress can then refresh the amounts alone,
 * and Update takes the hint away when its time is up.
 */
#include "island_hud/orders/OrderListComponentHUD.h"

#include <string>
#include <utility>

#include "app/base/time/GameTimeSystem.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

REGISTER_SCRIPT(OrderListComponentHUD);

void OrderListComponentHUD::Init(const std::string& id, const Ref<Sprite>& sprite, int currentAmount, int targetAmount,
                                 Action<> collectAction, Action<> cannotCollectOrderAction, Action<> hintAction,
                                 bool canCollect, bool storeUnlimited) {
    orderId = id;
    orderIcon->SetSprite(sprite);
    // Init can run again on the same row, and without this a tap would also run the handlers of
    // its former order.
    RemoveListeners();
    collect->onClick.Add(this, std::move(collectAction));
    cannotCollect->onClick.Add(this, std::move(cannotCollectOrderAction));
    hintButton->onClick.Add(this, std::move(hintAction));
    ClearCurrentHint();
    UpdateOrderListProgress(currentAmount, targetAmount, canCollect, storeUnlimited);
}

void OrderListComponentHUD::UpdateOrderListProgress(int currentAmount, int targetAmount, bool canCollect,
                                                    bool storeUnlimited) {
    // An unlimited store is not done at its target: at 5 of 5 it still shows one of its two
    // buttons.
    const bool isDone = !storeUnlimited && currentAmount >= targetAmount;
    // The ratio is not clamped here, so 6 of 4 reaches the slider as 1.5.
    orderProgress->SetValue(static_cast<float>(currentAmount) / static_cast<float>(targetAmount));
    orderProgressText->SetText(Format("{0}/{1}", currentAmount, targetAmount));
    // Exactly one of the tick and the two buttons is visible after these three lines.
    tick->SetActive(isDone);
    collect->SetActive(!isDone && canCollect);
    cannotCollect->SetActive(!isDone && !canCollect);
}

void OrderListComponentHUD::RemoveListeners() {
    collect->onClick.Remove(this);
    cannotCollect->onClick.Remove(this);
    hintButton->onClick.Remove(this);
}

void OrderListComponentHUD::OnDisable() {
    // A row is also disabled while its HUD is off screen, and must work again when that returns.
    if (!GetNode().ActiveSelf()) {
        RemoveListeners();
    }
}

void OrderListComponentHUD::ShowHint(const Handle<Node>& hint, float maxShowTime) {
    hintElapseTime = 0;
    hintMaxShowTime = maxShowTime;
    // With a hint already up, a further request restarts its time and leaves the shown view in
    // place.
    if (HasHint()) {
        return;
    }
    currentHint = hint;
    hint->SetParent(hintParent, /*worldPositionStays=*/false);
    // A pooled view may still carry the offset and scale of its last use, so both are set again
    // under the new parent.
    hint->SetLocalPosition(Vector3::Zero);
    hint->SetLocalScale(Vector3::One);
}

void OrderListComponentHUD::ClearCurrentHint() {
    if (currentHint) {
        // Switching the view off is what gives it back to the pool, so it must happen before the
        // handle is dropped.
        currentHint->SetActive(false);
    }
    currentHint = nullptr;
}

void OrderListComponentHUD::Update() {
    if (!HasHint()) {
        return;
    }
    // Unscaled time lets the hint run out even while game time is slowed or stopped.
    hintElapseTime += GameTimeSystem::unscaledDeltaTime();
    if (hintElapseTime > hintMaxShowTime) {
        ClearCurrentHint();
    }
}

}  // namespace brinehold
