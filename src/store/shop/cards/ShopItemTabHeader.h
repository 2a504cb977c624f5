#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class TutorialService;
struct ItemShopTabData;

/// The tab above the shop's shelf: an icon on a backing, bright while its tab is shown and greyed otherwise.
class ShopItemTabHeader : public Script {
public:
    void Setup(const Ref<ItemShopTabData>& tab, Action<const Ref<ItemShopTabData>&> onClick, bool selected);
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    const std::string& TabId() const;

private:
    void Awake() override;
    void OnClick();

    Child<Image> tabBacking{this, "tabBacking"};
    Child<Button> button{this, "button"};
    Child<Image> icon{this, "icon"};
    Injected<TutorialService> tutorialService;

    Ref<ItemShopTabData> itemShopTabData;
    Action<const Ref<ItemShopTabData>&> action;
    bool isSelected = false;
};

}  // namespace brinehold
