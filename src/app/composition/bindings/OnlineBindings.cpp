/*
 * Registers the cloud, PvP, chat, fleet and support services as single instances, several of which
 * SetupGlobalSystems resolves into the global set, along with two reward helpers.
 */
#include "app/composition/bindings/Bindings.h"
#include "online/chat/ChatService.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "platform/inject/Container.h"
#include "sea_ui/results/RewardRevealAnimationHelper.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "server/tasks/CancellationTokenService.h"

namespace brinehold {

void BindOnlineSystems(Container& container) {
    container.BindSingle<CloudSystem>();
    container.BindSingle<CloudService>();
    container.BindSingle<CancellationTokenService>();
    container.BindSingle<PvpService>();
    container.BindSingle<PvpBattleService>();
    container.BindSingle<ChatService>();
    container.BindSingle<FleetService>();
    container.BindSingle<CustomerSupportService>();
    container.BindSingle<FleetInvasionBattleService>();
    container.BindSingle<PvpRewardHelper>();
    // The one per-request binding here: each resolve makes a new helper, so two users do not share
    // its state, and a user that needs the same helper again must keep its reference.
    container.BindPerRequest<RewardRevealAnimationHelper>();
}

}  // namespace brinehold
