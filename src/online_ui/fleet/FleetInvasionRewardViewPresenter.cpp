/*
 * Draws the fleet's invasion score, a progress bar and the row of chests along it. Setup looks up
 * the reward tier for the fleet's level, turns the normalised score into a bar position and the
 * index of the chest won, and passes that on to the chests as two flags and two sprites. Bar and
 * chests are worked out from the same reward list and score, so they move together. Setup can be
 * repeated with new data, because it clears the old chests first.
 */
#include "online_ui/fleet/FleetInvasionRewardViewPresenter.h"

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/island/GridObjectData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_reward_info_panel.h"
#include "ui/terms/Fleets.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionRewardViewPresenter);
REGISTER_SCRIPT(FleetInvasionChestViewPresenter);

// Expects ascending thresholds in per cent and `normalised` as a share of 1. With thresholds 0, 20
// and 50 and a score of 0.35, the step to 20 adds 0.2 and the step to 50 adds 15 / 30 of 0.2,
// which gives 0.3. It takes five distinct thresholds above zero to fill the bar.
float FleetInvasionRewardViewPresenter::SliderValue(const std::vector<std::pair<std::string, int>>& rewards,
                                                    float normalised) {
    const float reached = normalised * 100;
    float previous = 0;
    float sum = 0;
    for (const auto& [chestId, threshold] : rewards) {
        const float step = static_cast<float>(threshold);
        // A leading 0, or a threshold equal to the one before it, has no width and must not earn a
        // fifth.
        if (step != previous) {
            if (reached >= step && reached > previous) {
                sum += ONE_FIFTH;
            } else if (previous < reached && reached < step) {
                sum += (reached - previous) / (step - previous) * ONE_FIFTH;
            }
        }
        previous = step;
    }
    return sum;
}

void FleetInvasionRewardViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] {
        guiService->OpenPanelView<FleetInvasionRewardListViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS)
            ->Setup();
    });
}

void FleetInvasionRewardViewPresenter::Setup(Ref<FleetData> fleetData) {
    chests.Clear();
    titleText->SetText(Localization::Translate(ScriptTerms::Fleets::FleetInvasionTotalScore));
    const int fleetLevel = fleetData->invasionData ? fleetData->invasionData->fleetLevel : 0;
    const Ref<FleetInvasionData> tier = dataProvider->GetFleetInvasionData(fleetLevel);
    fleetScoreText->SetText(ToText(fleetData->FleetScore()));
    possibleScoreText->SetText(Format("/{0}", Numbers::RoundToInt(FleetScreens::PossibleScore(*fleetData))));
    const float normalised = FleetScreens::NormalisedScore(*fleetData);
    // Without a tier for this level the scores still show, but the bar is empty and no chest is
    // added.
    if (!tier) {
        progressSlider->SetValue(0);
        return;
    }
    std::vector<std::pair<std::string, int>> rewards = tier->reward;
    progressSlider->SetValue(SliderValue(rewards, normalised));
    const int obtained = FleetService::FindObtainedRewardIndex(rewards, normalised);
    for (int index = 0; index < static_cast<int>(rewards.size()); ++index) {
        const auto& [chestId, threshold] = rewards.at(index);
        // A zero threshold gets no chest, yet its index still counts, because `obtained` points
        // into the full list.
        if (threshold == 0) {
            continue;
        }
        const Ref<GridObjectData> chest = dataProvider->GetGridObjectData(chestId);
        const std::string icon = chest ? chest->icon : chestId;
        chests
            .Add<FleetInvasionChestViewPresenter>(Constants::TEMPLATE_FLEET_INVASION_REWARD_CHEST_COMPONENT,
                                                  chestContainer)
            ->Setup(index < obtained, index == obtained, spriteAtlasService->GetSprite(icon),
                    spriteAtlasService->GetSprite(icon + "_unlocked"));
    }
}

void FleetInvasionChestViewPresenter::Setup(bool passed, bool obtained, const Ref<Sprite>& rewardSprite,
                                            const Ref<Sprite>& rewardObtainedSprite) {
    // The caller compares one index with `obtained`, so both flags are never set together and one
    // of the three looks is shown.
    unobtainedObject->SetActive(!passed && !obtained);
    passedObject->SetActive(passed);
    obtainedObject->SetActive(obtained);
    unobtainedImage->SetSprite(rewardSprite);
    passedImage->SetSprite(rewardSprite);
    obtainedImage->SetSprite(rewardObtainedSprite);
}

}  // namespace brinehold
