/*
 * Drives one stage tile and passes its clicks on. Setup stores the stage and a callback, and a
 * click on the button hooked up in Awake hands that stage back through the callback. Setup leaves
 * the tile's look alone, so one of the three state methods has to be called as well.
 */
#include "sea_ui/strongholds/StrongholdDifficultyViewPresenter.h"

#include <utility>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/records/battles/SkirmishData.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea/battles/StrongholdDifficultyData.h"

namespace brinehold {

REGISTER_SCRIPT(StrongholdDifficultyViewPresenter);

void StrongholdDifficultyViewPresenter::Awake() {
    if (button) {
        button->onClick.Add(this, [this] { OnClickObject(); });
    }
}

void StrongholdDifficultyViewPresenter::Setup(const Ref<StrongholdDifficultyData>& data, OnSelect onSelect,
                                              bool newDifficulty) {
    cachedData = data;
    cachedAction = std::move(onSelect);
    // Without a skirmish record the tile keeps the icon and name it had; an empty hudIcon leaves
    // only the icon as it was.
    if (data->SkirmishData) {
        if (!data->SkirmishData->hudIcon.empty()) {
            icon->SetSprite(spriteAtlasService->GetSprite(data->SkirmishData->hudIcon));
        }
        nameText->SetText(Localization::Translate(data->SkirmishData->name));
    }
    // The captain's level that opens the stage, said as a level rather than a bare figure.
    lockedText->SetText(Format(Localization::Translate("Battle/StageLevel"), data->UnlockLevel));
    notificationIcon->SetActive(newDifficulty);
}

void StrongholdDifficultyViewPresenter::OnClickObject() {
    // A click can come before Setup, and calling an empty std::function throws.
    if (cachedData && cachedAction) {
        cachedAction(cachedData);
    }
}

// Sets all three nodes on each call, so the earlier look goes out whichever it was.
void StrongholdDifficultyViewPresenter::Show(bool locked, bool unlocked, bool selected) {
    lockedState->SetActive(locked);
    unlockedState->SetActive(unlocked);
    selectedState->SetActive(selected);
}

void StrongholdDifficultyViewPresenter::SetAsLocked() {
    Show(true, false, false);
}

void StrongholdDifficultyViewPresenter::SetUnlocked() {
    Show(false, true, false);
}

void StrongholdDifficultyViewPresenter::SetSelected() {
    Show(false, false, true);
}

}  // namespace brinehold
