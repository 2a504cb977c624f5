#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class SpriteAtlasService;
struct PvpLeagueData;

/// The notice over a result when the captain's league has changed: the old badge beside the new.
class PvpRankChangePanelViewPresenter : public Script {
public:
    void Setup(const Ref<PvpLeagueData>& currentRank, const Ref<PvpLeagueData>& newRank);
    /// Opens the overlay where both rows exist and begin at different trophies.
    static void OpenIfChanged(const std::string& panelId, const Ref<PvpLeagueData>& before,
                              const Ref<PvpLeagueData>& now);

private:
    Child<Text> currentRankTitle{this, "currentRankTitle"};
    Child<Image> currentRankImage{this, "currentRankImage"};
    Child<Text> newRankTitle{this, "newRankTitle"};
    Child<Image> newRankImage{this, "newRankImage"};
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
