/*
 * Fills one reward tile in one of two layouts: a title with an amount, or a crew member's name
 * with stars. The three public methods share Setup for the picture, colour and bonus mark, then
 * switch on their own layout. Each layout also hides the other's parts, so a tile can be filled
 * again with a different kind of reward.
 */
#include "sea_ui/results/RewardTabViewPresenter.h"

#include "app/base/utils/NodeExtensions.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/Loot.h"
#include "platform/core/Format.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(RewardTabViewPresenter);

void RewardTabViewPresenter::Setup(const Ref<Sprite>& image, bool isPremium, const Loot& reward) {
    rewardImage->SetSprite(image);
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // One colour goes to both the content image and the flash particles, so the two match. The
    // configuration is read without a null check and must be loaded by now.
    const Color colour = isPremium ? config->PremiumColor() : config->CommonColor();
    contentImage->color = colour;
    flashFxParticleSystem->startColor = colour;
    bonusSceneObject->SetActive(reward.isBonus);
}

void RewardTabViewPresenter::ShowTitleAndAmount(const std::string& title, const Loot& reward) {
    titleText->SetActive(true);
    titleText->SetText(title);
    amountText->SetActive(true);
    // An amount of 25 reads as "x25".
    amountText->SetText(Format("x{0}", reward.amount));
    starLevelContainerSceneObject->SetActive(false);
    crewNameText->SetActive(false);
}

void RewardTabViewPresenter::SetupAmountReward(const Ref<Sprite>& image, const std::string& title, bool isPremium,
                                               const Loot& reward) {
    Setup(image, isPremium, reward);
    ShowTitleAndAmount(title, reward);
}

void RewardTabViewPresenter::SetupObjectReward(const Ref<Sprite>& image, bool isPremium, const std::string& objectName,
                                               const Loot& reward) {
    Setup(image, isPremium, reward);
    ShowTitleAndAmount(objectName, reward);
}

void RewardTabViewPresenter::SetupCrewReward(const Ref<Sprite>& image, bool isPremium, int starLevel,
                                             const std::string& crewName, const Loot& reward) {
    // Of the reward itself, only the bonus flag is used in this layout; the amount stays hidden.
    Setup(image, isPremium, reward);
    titleText->SetActive(false);
    amountText->SetActive(false);
    starLevelContainerSceneObject->SetActive(true);
    // The star nodes must be listed in display order, since a level of 3 asks for the first three.
    ExtensionMethods::ShowFirst(starSceneObjects, starLevel);
    crewNameText->SetActive(true);
    crewNameText->SetText(crewName);
}

}  // namespace brinehold
