/*
 * Shows one reward in a reusable cell as a picture with an optional amount, caption or time, and
 * opens the info panel on a tap if the last setup supplied the item's details. The setup methods
 * first fill the texts; those that show a caption then measure it and resize the cell. Fitting
 * also reads and resizes the captioned tiles under the same parent, so a change to one cell can
 * change its neighbours. All sizes are built on the default size, which is stored once and never
 * measured again.
 */
#include "progression/quests/QuestRewardViewPresenter.h"

#include <algorithm>

#include "app/base/time/TimeService.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/object_info_panel.h"
#include "ui/popups/ObjectInfoViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(QuestRewardViewPresenter);

namespace {

/// The widest that a tile's name may make it, and the steps by which it widens towards that.
constexpr float WidestName = 320;
constexpr float WidenStep = 4;

}  // namespace

void QuestRewardViewPresenter::Setup(const Ref<Sprite>& icon, int amount) {
    // A cell may have served an item with details before; without this reset a tap would still
    // open the panel for that item.
    showInfoOnTap = false;
    rewardImage->SetSprite(icon);
    if (nameText) {
        nameText->SetActive(false);
    }
    amountText->SetActive(amount > 0);
    amountText->SetText(std::to_string(amount));
    SetDefaultWidthHeight();
}

void QuestRewardViewPresenter::SetupWithInfoPanel(const Ref<Sprite>& icon, const std::string& name,
                                                  const std::string& description, const std::string& type,
                                                  const std::string& id) {
    showInfoOnTap = true;
    itemIcon = icon;
    itemName = name;
    itemDescription = description;
    itemType = type;
    objectId = id;
    rewardImage->SetSprite(icon);
}

void QuestRewardViewPresenter::SetupChanceReward(const Ref<Sprite>& icon, const std::string& name,
                                                 const std::string& description, const std::string& type,
                                                 const std::string& id) {
    amountText->SetActive(false);
    SetupWithInfoPanel(icon, name, description, type, id);
    if (nameText) {
        nameText->SetActive(!name.empty());
        nameText->SetText(name);
    }
    // Fitting comes last because it measures the caption as it is now shown.
    FitName();
}

void QuestRewardViewPresenter::ShowName(const std::string& name) {
    // A visible amount takes precedence, so the caption is then left as it was.
    if (nameText && !amountText->GetNode().ActiveSelf()) {
        nameText->SetActive(!name.empty());
        nameText->SetText(name);
        FitName();
    }
}

void QuestRewardViewPresenter::ShowAmount(const std::string& amount) {
    if (amount.empty()) {
        return;
    }
    amountText->SetActive(true);
    amountText->SetText(amount);
    FitName();
}

void QuestRewardViewPresenter::FitName() {
    SetDefaultWidthHeight();
    // Cleared before the early returns, so that a tile whose caption is hidden is not counted when
    // a neighbour gathers the named tiles.
    nameRoom = {};
    if (!nameText) {
        return;
    }
    Text& name = *nameText;
    if (!name.GetNode().ActiveSelf() || !GetNode().Parent()) {
        return;
    }
    // The name keeps the house size: the tile widens until no word sticks out and the name takes no more lines than
    // it may show. Past the widest a tile may be, the name ends in an ellipsis.
    const float room = name.GetRect().Size().x;
    float width = room;
    Text::Wrapped words = name.WrapTo(width);
    while ((words.cutShort || words.size.x > width) && width < WidestName) {
        // From a room of 100 the trial widths are 104, 108 and so on. The minimum keeps the last
        // step within the limit: from 318 the next width is 320, not 322.
        width = std::min(width + WidenStep, WidestName);
        words = name.WrapTo(width);
    }
    // A height above 0 marks this tile as named for the loop below; the width part is 0 when the
    // name fits without widening.
    nameRoom = {std::max(width - room, 0.0f), words.size.y};

    // The named tiles that stand together take one size, their names one band under pictures in one line.
    std::vector<Handle<QuestRewardViewPresenter>> named;
    Vector2 widest;
    // This tile is among its parent's children, so its own needs count too. When tiles are filled
    // one after another, each call sizes the earlier ones again, and the last call leaves them all
    // with the same allowance.
    for (const Handle<Node>& sibling : GetNode().Parent()->Children()) {
        const Handle<QuestRewardViewPresenter> tile = sibling->GetScript<QuestRewardViewPresenter>();
        if (tile && sibling->ActiveSelf() && tile->nameRoom.y > 0) {
            named.push_back(tile);
            widest = {std::max(widest.x, tile->nameRoom.x), std::max(widest.y, tile->nameRoom.y)};
        }
    }
    // The default height already has room for one line, so only the lines beyond it make the tile
    // taller. If one line is 20 high and the tallest name 60, each tile grows by 40; a default
    // width of 90 with a widest need of 12 becomes 102.
    const float oneLine = name.WrapTo(Unlimited).size.y;
    for (const Handle<QuestRewardViewPresenter>& tile : named) {
        tile->GetScript<RectTransform>()->SetSize(
            {tile->defaultWidth + widest.x, tile->defaultHeight + std::max(widest.y - oneLine, 0.0f)});
        tile->nameText->GetRect().SetHeight(widest.y);
    }
}

std::string QuestRewardViewPresenter::CrewTierName(const std::string& tierId) {
    // An id without an underscore, or with nothing after the last one, gives an empty string, not
    // a name without its number.
    const std::size_t cut = tierId.find_last_of('_');
    const std::string stars = cut == std::string::npos ? "" : tierId.substr(cut + 1);
    return stars.empty() ? "" : Format(Localization::Translate("General/CrewTierReward"), stars);
}

void QuestRewardViewPresenter::SetupTimedReward(const Ref<Sprite>& icon, int seconds, const std::string& name,
                                                const std::string& description, const std::string& type,
                                                const std::string& id, int amount) {
    amountText->SetActive(amount > 0);
    amountText->SetText(std::to_string(amount));
    SetupWithInfoPanel(icon, name, description, type, id);
    if (timeText) {
        timeText->SetActive(true);
        // A limit of a minute or more reads in minutes, as every other clock of the game does.
        timeText->SetText(seconds < 60 ? Format(Localization::Translate("General/SecondTimer"), seconds)
                                       : TimeService::GetFormattedTime(seconds, true));
    }
}

void QuestRewardViewPresenter::SetDefaultWidthHeight() {
    const Handle<RectTransform> box = GetScript<RectTransform>();
    if (!box) {
        return;
    }
    // The size is read only on the first call. That call has to come before anything else resizes
    // the cell, or the altered size would be kept as the default.
    if (!hasDefaultSize) {
        const Vector2 size = box->Size();
        defaultWidth = size.x;
        defaultHeight = size.y;
        hasDefaultSize = true;
    }
    box->SetSize({defaultWidth, defaultHeight});
}

void QuestRewardViewPresenter::Awake() {
    // A cell without a button is valid; it simply gets no tap handler.
    if (const Handle<Button> button = GetScript<Button>()) {
        button->onClick.Add(this, [this] { ShowInfo(); });
    }
}

void QuestRewardViewPresenter::ShowInfo() {
    if (showInfoOnTap) {
        guiService->OpenPanelView<ObjectInfoViewPresenter>(Constants::PANEL_OBJECT_INFO)
            ->Setup(itemName, itemDescription, itemIcon);
    }
}

}  // namespace brinehold
