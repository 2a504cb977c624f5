/*
 * Fills an overlay with the badges and names of two leagues and decides whether it opens at all.
 * OpenIfChanged compares the two rows, opens the panel and passes them to Setup on the presenter
 * it gets back.
 */
#include "online_ui/pvp/PvpRankChangePanelViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/records/battles/PvpLeagueData.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(PvpRankChangePanelViewPresenter);

void PvpRankChangePanelViewPresenter::Setup(const Ref<PvpLeagueData>& currentRank, const Ref<PvpLeagueData>& newRank) {
    // With either row missing, all four widgets stay as they were, so a half-filled pair is not
    // written.
    if (!currentRank || !newRank) {
        return;
    }
    currentRankImage->SetSprite(spriteAtlasService->GetSprite(currentRank->LeagueIcon));
    currentRankTitle->SetText(Localization::Translate("General/" + currentRank->SubLeagueId));
    newRankImage->SetSprite(spriteAtlasService->GetSprite(newRank->LeagueIcon));
    newRankTitle->SetText(Localization::Translate("General/" + newRank->SubLeagueId));
}

void PvpRankChangePanelViewPresenter::OpenIfChanged(const std::string& panelId, const Ref<PvpLeagueData>& before,
                                                    const Ref<PvpLeagueData>& now) {
    // Rows are compared by where they begin, not by identity: 400 against 400 stays quiet, while
    // 400 against 600 opens the overlay, in either direction.
    if (!before || !now || before->MinTrophies == now->MinTrophies) {
        return;
    }
    if (const auto overlay = Injected<GUIService>()->OpenPanelView<PvpRankChangePanelViewPresenter>(panelId)) {
        overlay->Setup(before, now);
    }
}

}  // namespace brinehold
