/*
 * Fills the small cards of the crew collection and the large card of a single pirate. A small card
 * is either a black shape or a full portrait with name, stars, rarity frame and click action. The
 * large card takes the pirate's own details from its caller and looks up the rest, such as
 * portrait, stars and merge items, in the record of its kind. Open adds icon nodes under two
 * parents, and Close hides them again before it closes the panel.
 */
#include "management_ui/collection/CrewCollectionPanelView.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/island/GridObjectData.h"
#include "management_ui/crew/CrewRarity.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_member_card_panel.h"

namespace brinehold {

REGISTER_SCRIPT(CrewCollectionPanelView);
REGISTER_SCRIPT(CrewCollectionCard);
REGISTER_SCRIPT(CrewCardExpanded);

namespace {

constexpr float MostStars = 5;

}  // namespace

void CrewCollectionCard::Setup(const std::string& crewName, float stars, const Ref<Sprite>& sprite, bool unlocked,
                               Action<> callback) {
    // Black at full opacity keeps the sprite's outline but hides its picture. Returning here
    // leaves name, stars, frame and button untouched, and the callback is ignored.
    if (!unlocked) {
        crewImage->SetSprite(sprite);
        crewImage->color = Color{0, 0, 0, 1};
        return;
    }
    if (nameText) {
        nameText->SetText(crewName);
    }
    // The fraction is dropped, so 3.7 stars light 3 star objects and pick the frame colour for 3.
    const int starCount = Numbers::TruncateToInt(stars);
    ExtensionMethods::ShowFirst(starSceneObjects, starCount);
    rarityFrame->color = CrewRarityColor(starCount, dataProvider->GetGameConfig().Get());
    crewImage->SetSprite(sprite);
    crewImage->color = Color{1, 1, 1, 1};
    // The click listener belongs to selection and not to the card, so renewing it first makes a
    // repeated Setup replace the old callback instead of adding a second.
    selection.Renew();
    if (crewSelect && callback) {
        crewSelect->onClick.Add(selection, std::move(callback));
    }
}

void CrewCardExpanded::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
}

void CrewCardExpanded::Open(const std::string& id, std::uint64_t unique, const std::string& descriptionTerm,
                            const std::string& crewName, int crewAge) {
    GetNode().SetActive(true);
    memberId = id;
    uniqueId = unique;
    desc = descriptionTerm;
    name = crewName;
    ageValue = crewAge;
    const Ref<CrewMemberData> data = dataProviderSystem->GetCrewMemberData(memberId);
    // An id without a record still gets its name, story and age, but the portrait and star fill
    // are left as they were.
    if (data) {
        icon->SetSprite(spriteAtlasService->GetSprite(data->icon));
        // The fill is a share of the full row: 3 stars give 3 / 5 = 0.6.
        starLevel->SetFillAmount(data->starLevel / MostStars);
    }
    displayName->SetText(name);
    // The stored text is only the last part of a translation key: a term "story_a" is looked up as
    // "Crew/story_a".
    description->SetText(Localization::Translate("Crew/" + desc));
    age->SetText(ToText(ageValue) + " " + Localization::Translate("Crew/Age"));
    const bool evolves = data && !data->mergeables.empty();
    CanEvolveContainer->SetActive(evolves);
    if (evolves) {
        for (const std::string& objectId : data->mergeables) {
            const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(objectId);
            // Items without a record or an icon are passed over, so no blank image is created for
            // them.
            if (!object || object->icon.empty()) {
                continue;
            }
            const Handle<Image> image =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::HUD_ITEM_ICON_COMP_HUD, CanEvolveParent)
                    ->GetScript<Image>();
            image->SetSprite(spriteAtlasService->GetSprite(object->icon));
            // Has to follow SetSprite, since the native size is that of the sprite just set.
            image->SetNativeSize();
        }
    }
    // Harvesting and evolving are tested separately, so a pirate that does both gets two worker
    // icons.
    if (data && data->canHarvest) {
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_ICON_HARVEST_WORKER_64,
                                   WorkerIconContainer);
    }
    if (evolves) {
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_ICON_EVOLVE_WORKER_64, WorkerIconContainer);
    }
}

void CrewCardExpanded::Close() {
    GetNode().SetActive(false);
    // Open adds icons without clearing earlier ones, so without this the next pirate's card would
    // also show the icons of this one.
    for (const Handle<Node>& child : CanEvolveParent->Children()) {
        child->SetActive(false);
    }
    for (const Handle<Node>& child : WorkerIconContainer->Children()) {
        child->SetActive(false);
    }
    guiService->ClosePanelView(Constants::PANEL_ID_CREW_CARD_PANEL, /*refreshPanels=*/false);
}

}  // namespace brinehold
