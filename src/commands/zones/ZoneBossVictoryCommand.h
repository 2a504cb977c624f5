#pragma once

#include "commands/dispatch/BaseCommand.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GUIService;
class MailBoxSystem;
struct ZoneBossData;

/// "ZONE_BOSS_VICTORY": mails the reward for the boss that is its trigger and shows the victory screen. The game
/// clock stands still until that is closed.
class ZoneBossVictoryCommand : public BaseCommand {
protected:
    void ExecuteBodyCommand(const CommandArguments& run) override;

private:
    void Celebrate(const GameEntity& defeated);
    void MailReward(const ZoneBossData& boss);
    void ReturnToSea();

    Injected<GUIService> guiService;
    Injected<MailBoxSystem> mailBoxSystem;
};

}  // namespace brinehold
