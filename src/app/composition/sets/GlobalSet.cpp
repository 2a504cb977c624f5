/*
 * Fills the global set with the services and systems that belong to no single level or sea mode:
 * accounts, cloud, GUI, audio, store, chat, dialogs, persistence and the like. None of the types
 * added here appears in the level or sea sets. The position of a call is the position of that
 * system in every phase, so moving a line changes which systems have already had their turn when
 * it runs. All but two members are resolved, which makes them the same objects that other code
 * gets from the installer.
 */
#include "accounts/social/FacebookConnectionService.h"
#include "app/base/Installers.h"
#include "app/composition/sets/SystemSets.h"
#include "app/notifications/NotificationSystem.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/timed/TimedCommandSystem.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "entities/audio/AudioService.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "entities/presentation/AutoDestroySystem.h"
#include "entities/presentation/BackgroundSelectorSystem.h"
#include "entities/presentation/PerformanceMonitorService.h"
#include "island/dialogs/DialogSystem.h"
#include "island/effects/EntityFollowSystem.h"
#include "island/effects/UIEnablerSystem.h"
#include "island/effects/UIFlasherSystem.h"
#include "island/effects/VFXReferencesCleanerSystem.h"
#include "island/fsm/FSMSystem.h"
#include "island/grid/GridRendererSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/trade/BlackMarketSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "management_ui/collection/CrewCollectionPanelSystem.h"
#include "online/chat/ChatService.h"
#include "online/fleet/FleetService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "platform/ecs/Systems.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/toasts/HudNotificationSystem.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "sea/steering/MoveToSystem.h"
#include "sea/zones/ConquestSystem.h"
#include "server/cloud/CloudSystem.h"
#include "store/offers/PremiumPurchaseCompletePanelSystem.h"
#include "store/purchases/IAPSystem.h"
#include "store/shop/CurrencyShopPanelSystem.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/hud/PlayerHUDSystem.h"
#include "ui/story/IntroTutorialPanelSystem.h"
#include "ui/story/ProgressResetPanelSystem.h"

namespace brinehold {

// Call it once for a set. A second call would add the resolved objects again and would also create
// another AutoDestroySystem and another MoveToSystem.
void SetupGlobalSystems(Systems& set) {
    set.Add(GameSystemInstaller::Resolve<FacebookConnectionService>());
    // CloudSystem has its turn ahead of the PvP, chat and fleet services, so in a given phase they
    // see whatever it has just changed; placed after them, its changes would reach them one pass
    // later.
    set.Add(GameSystemInstaller::Resolve<CloudSystem>());
    set.Add(GameSystemInstaller::Resolve<GUIService>());
    set.Add(GameSystemInstaller::Resolve<PvpService>());
    set.Add(GameSystemInstaller::Resolve<PvpBattleService>());
    set.Add(GameSystemInstaller::Resolve<ChatService>());
    set.Add(GameSystemInstaller::Resolve<IntroTutorialPanelSystem>());
    set.Add(GameSystemInstaller::Resolve<TutorialService>());
    set.Add(GameSystemInstaller::Resolve<CameraService>());
    set.Add(GameSystemInstaller::Resolve<HUD_Service>());
    set.Add(GameSystemInstaller::Resolve<FactoryGUI>());
    set.Add(GameSystemInstaller::Resolve<AudioService>());
    // Created on the spot and not resolved, so this object cannot be fetched through the installer
    // by another system; the set holds the reference made here.
    set.Add(MakeRef<AutoDestroySystem>());
    // The loader goes before FSMSystem and before the later grid and persistence systems, so what
    // it puts in place during a phase is there when their turn comes in that phase.
    set.Add(GameSystemInstaller::Resolve<LevelLoaderSystem>());
    set.Add(GameSystemInstaller::Resolve<FSMSystem>());
    set.Add(GameSystemInstaller::Resolve<IAPSystem>());
    set.Add(GameSystemInstaller::Resolve<NotificationSystem>());
    set.Add(GameSystemInstaller::Resolve<FleetService>());
    // The invasion and conquest systems sit in this set, not in the sea sets. The system that
    // referees the invasion battle itself is a different type, FleetInvasionBattleSystem, added by
    // SetupFleetInvasionSystems.
    set.Add(GameSystemInstaller::Resolve<FleetInvasionSystem>());
    set.Add(GameSystemInstaller::Resolve<CustomerSupportService>());
    set.Add(GameSystemInstaller::Resolve<ConquestSystem>());
    set.Add(GameSystemInstaller::Resolve<PerformanceMonitorService>());
    set.Add(GameSystemInstaller::Resolve<PlayerHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<VFXReferencesCleanerSystem>());
    set.Add(GameSystemInstaller::Resolve<PremiumPurchaseCompletePanelSystem>());
    set.Add(GameSystemInstaller::Resolve<DialogSystem>());
    set.Add(GameSystemInstaller::Resolve<CurrencyPanelSystem>());
    set.Add(GameSystemInstaller::Resolve<ShopItemPanelSystem>());
    set.Add(GameSystemInstaller::Resolve<UIFlasherSystem>());
    set.Add(GameSystemInstaller::Resolve<CurrencyShopPanelSystem>());
    set.Add(GameSystemInstaller::Resolve<ProgressResetPanelSystem>());
    set.Add(GameSystemInstaller::Resolve<CrewCollectionPanelSystem>());
    set.Add(GameSystemInstaller::Resolve<TradeFleetSystem>());
    set.Add(GameSystemInstaller::Resolve<HudNotificationSystem>());
    set.Add(GameSystemInstaller::Resolve<BlackMarketSystem>());
    set.Add(GameSystemInstaller::Resolve<ChapterSystem>());
    set.Add(GameSystemInstaller::Resolve<TimedCommandSystem>());
    set.Add(GameSystemInstaller::Resolve<GridRendererSystem>());
    set.Add(GameSystemInstaller::Resolve<GameBackgroundCalculator>());
    // Near the end of the list, after the dialog, trade, chapter and timed command systems, so
    // changes that those make in a phase come before its own turn in that phase.
    set.Add(GameSystemInstaller::Resolve<LevelPersistentSystem>());
    set.Add(GameSystemInstaller::Resolve<UIEnablerSystem>());
    // Both SetupLevelGestures and SetupZoneGestures register this same object as a drag and touch
    // handler, which is why it is listed here and in neither the level set nor the zone set.
    set.Add(GameSystemInstaller::Resolve<ObjectSelectorHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<BackgroundSelectorSystem>());
    set.Add(GameSystemInstaller::Resolve<EntityFollowSystem>());
    set.Add(GameSystemInstaller::Resolve<CrewXPTierSystem>());
    // Like AutoDestroySystem, it is private to this set; code that needs to reach it would need a
    // binding and a resolve in place of MakeRef.
    set.Add(MakeRef<MoveToSystem>());
}

}  // namespace brinehold
