/*
 * Connects the game to the support desk in both directions. On waking it installs the desk and
 * subscribes to the end of game start, which then triggers the resolving of the injected services.
 * Opening either support screen builds a fresh map of player facts and passes it along as custom
 * metadata. In the other direction, the end of a support session requests the unread count, and
 * the count callback turns that number into an event and a stored flag.
 */
#include "analytics/support/HelpshiftService.h"

#include <vector>

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/facebook/IFacebookService.h"
#include "accounts/user/IUserService.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "framework/info/ApplicationInfo.h"
#include "platform/core/Numbers.h"
#include "platform/device/Settings.h"

namespace brinehold {

REGISTER_SCRIPT(HelpshiftService);

void HelpshiftService::Awake() {
    const VariantMap config{
        {SupportDesk::ReceiverNameKey, "HelpshiftService"},
        {SupportDesk::InAppNotificationKey, "yes"},
        {SupportDesk::FallbackLanguageKey, "yes"},
    };
    Slot<SupportDesk>().Install(Settings::Get("support.apiKey"), Settings::Get("support.domain"),
                                Settings::Get("support.appId"), config);
    LogWrapper::Log("[HelpshiftService] Helpshift initialized");
    // The player data is not touched here. Receive picks it up once the game has finished
    // starting.
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
}

void HelpshiftService::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_START_GAME_COMPLETED) {
        InitializeServices();
    }
}

// Asks each injected service for its reference once and discards the result, so that they are
// looked up at this point and not first when a support screen opens.
void HelpshiftService::InitializeServices() {
    runtimeProgressionDataService.AsRef();
    runtimeCurrencyDataService.AsRef();
    runtimePlayerDataService.AsRef();
    runtimeCrewDataService.AsRef();
    runtimeShipDataService.AsRef();
    dataProviderSystem.AsRef();
    databaseService.AsRef();
}

void HelpshiftService::ShowFAQ() {
    Slot<SupportDesk>().ShowFAQs(ScreenConfig());
}

void HelpshiftService::ShowConversation() {
    Slot<SupportDesk>().ShowConversation(ScreenConfig());
}

// Built anew for each screen, so the desk gets the levels and balances of that moment rather than
// those of the installation. The facts sit one level down, under the metadata key.
VariantMap HelpshiftService::ScreenConfig() {
    return {{SupportDesk::CustomMetadataKey, GetMetadataMap()}};
}

// The progression and currency records are dereferenced at once, so both must exist by the time
// this runs. The keys are what support staff see, so renaming one changes what they can look up.
VariantMap HelpshiftService::GetMetadataMap() {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const Ref<RuntimeCurrencyData> currency = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    VariantMap metadata{
        {"app_version", ApplicationInfo::Version()},
        {"mistrael_id", GameServices::User()->GetUserId()},
        {"orvo_id", GameServices::OrvoAccountService()->GetGameAccountId()},
        {"app_build", ApplicationInfo::BuildNumber()},
        {"fb_login_active", GameServices::FacebookService()->IsLoggedIn()},
        {"pirate_level", progression->pirateLevel},
        {"soft_currency", currency->softCurrency},
        {"hard_currency", currency->hardCurrency},
    };
    // These three go in separately because a ship may lack a part, in which case its key is left
    // out.
    AddShipPartLevel(metadata, "berths_level", Constants::SHIP_PART_BACK);
    AddShipPartLevel(metadata, "rigging_level", Constants::SHIP_PART_SAILS);
    AddShipPartLevel(metadata, "figurehead_level", Constants::SHIP_PART_BOWSPRIT);
    // A player who has not sailed yet needs help too.
    const std::vector<std::string> areas = progression->zoneAreasUnlocked.GetOr(Constants::MAIN_LEVEL_NAME);
    // Calling back() on an empty vector is undefined, hence the check. With the areas "a" and "b"
    // the result is "b", the last in list order.
    metadata.Add("last_unlocked_area", areas.empty() ? "" : areas.back());
    metadata.Add("premium_purchased_items", runtimePlayerDataService->GetRuntimePlayerData()->purchasedPremiumItems);
    metadata.Add("crew_tier", runtimeCrewDataService->GetRuntimeCrewData()->crewXpTier);
    return metadata;
}

// Goes from part type to the ship's component, and from the component's id to the object record
// that holds the level.
void HelpshiftService::AddShipPartLevel(VariantMap& metadata, const std::string& key, const std::string& partType) {
    const Ref<RuntimeShipComponentData> part =
        runtimeShipDataService->GetRuntimeShipData()->ShipComponentForType(partType);
    // No component means no key at all, whereas a component whose object record is not found is
    // reported below as level 0. The two cases can thus be told apart in the metadata.
    if (!part) {
        return;
    }
    const Ref<OffGridObjectData> object = dataProviderSystem->GetOffGridObject(part->id);
    metadata.Add(key, object ? object->level : 0);
}

void HelpshiftService::didReceiveUnreadMessagesCount(const std::string& count) {
    // The count arrives as text. "3" gives true, while "0", a negative number and text that does
    // not parse all give false.
    const bool hasUnread = Numbers::TryParseInt(count).value_or(0) > 0;
    // Listeners hear of every count, including one that brings no unread messages, so they can
    // also hide their notification.
    EventDispatcherService<bool>::Dispatch(Constants::EVENT_ON_HELPSHIFT_SHOW_NOTIFICATION, hasUnread);
    // The stored flag is written only while it reads false. Once it is true, a later count of 0
    // still dispatches false but leaves the stored value alone, so this method never clears it.
    if (!databaseService->Get<bool>(Constants::DB_KEY_HELPSHIFT_SHOW_NOTIFICATION, false)) {
        databaseService->Set(Constants::DB_KEY_HELPSHIFT_SHOW_NOTIFICATION, hasUnread, /*persist=*/true,
                             /*flush=*/false);
    }
}

void HelpshiftService::helpshiftSessionEnded() {
    LogWrapper::Log("[HelpshiftService] Helpshit Session Ended");
    // The player may have read or received answers during the session, so the count is fetched
    // from the server again. The reply comes in through didReceiveUnreadMessagesCount.
    Slot<SupportDesk>().RequestUnreadMessagesCount(/*fetchFromServer=*/true);
}

}  // namespace brinehold
