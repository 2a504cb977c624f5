#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class Image;
class Slider;
class Text;
struct Sprite;

/// One line of an expanded order: what is wanted, how much has arrived, and a button that fetches more.
class OrderListComponentHUD : public Script {
public:
    void Init(const std::string& id, const Ref<Sprite>& sprite, int currentAmount, int targetAmount,
              Action<> collectAction, Action<> cannotCollectOrderAction, Action<> hintAction, bool canCollect,
              bool storeUnlimited);
    void UpdateOrderListProgress(int currentAmount, int targetAmount, bool canCollect, bool storeUnlimited);
    void RemoveListeners();

    /// `hint` is a pooled view, which the row gives back after `maxShowTime` real seconds.
    void ShowHint(const Handle<Node>& hint, float maxShowTime);
    bool HasHint() const { return static_cast<bool>(currentHint); }
    void ClearCurrentHint();

    std::string orderId;
    Child<Button> collect{this, "collect"};

private:
    void Update() override;
    void OnDisable() override;

    Child<Image> orderIcon{this, "orderIcon"};
    Child<Slider> orderProgress{this, "orderProgress"};
    Child<Text> orderProgressText{this, "orderProgressText"};
    Child<Button> cannotCollect{this, "cannotCollect"};
    Child<Button> hintButton{this, "hintButton"};
    Child<Node> tick{this, "tick"};
    Child<Node> hintParent{this, "hintParent"};

    Handle<Node> currentHint;
    float hintElapseTime = 0;
    float hintMaxShowTime = 0;
};

}  // namespace brinehold
