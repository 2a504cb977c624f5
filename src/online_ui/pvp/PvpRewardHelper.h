#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class MailBoxSystem;
class PvpService;
class RuntimePlayerDataService;
class SpriteAtlasService;
struct PvpLeagueData;
struct Sprite;

/// What every PvP screen shows of a captain's standing: how far the chest of PvP wins has filled, and the badge and
/// name of a league. It also posts a league's prize chest to the mailbox when the chest is full.
class PvpRewardHelper {
public:
    /// The fill of the chest bar and its "shown/ticks" text.
    struct Progress {
        float fraction = 0;
        std::string text;
    };

    /// A league's badge and its translated name.
    struct LeagueIcon {
        Ref<Sprite> sprite;
        std::string name;
    };

    /// The plain bar never looks full, since a full chest is emptied at once; the full form shows an emptied chest
    /// (no wins) as full, for the screen that announces the prize.
    Progress GetProgress(int pvpWinsCount, bool showFullBar);
    Progress GetCurrentProgress(bool showFullBar);
    /// Ranked only while the local captain has trophies, whoever's card the league belongs to.
    LeagueIcon GetLeagueIcon(const Ref<PvpLeagueData>& leagueData);
    /// For a captain's card: ranked while the trophies that the card shows are more than none.
    LeagueIcon GetLeagueIcon(const Ref<PvpLeagueData>& leagueData, int trophyCount);
    LeagueIcon GetCurrentLeagueIcon();
    LeagueIcon GetUnrankedLeagueIcon();
    /// Nothing is sent for a league whose prize is not a known object.
    void SendRewardToMailbox(const Ref<PvpLeagueData>& league);

private:
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<PvpService> pvpService;
};

}  // namespace brinehold
