/*
 * Declares a singleton that plays two listening roles, one for game events and one for the support
 * desk's callbacks. The game event marks the point from which the injected data services are used,
 * and the public Show methods draw on those services for the metadata they send.
 */
#pragma once

#include <string>

#include "analytics/support/Singleton.h"
#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/vendors/SupportDesk.h"

namespace brinehold {

class DataProviderSystem;
class DatabaseService;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;

/// Opens the support desk with some facts about the player, and tells the settings screens of unread answers.
///
///     HelpshiftService::Instance()->ShowFAQ();
class HelpshiftService : public Singleton<HelpshiftService>, public IEventListener<>, public ISupportDeskReceiver {
public:
    // Receive calls this when the game has started. It takes no arguments and only resolves the
    // injected members.
    void InitializeServices();
    /// These three need a game that has started.
    void ShowFAQ();
    void ShowConversation();
    VariantMap GetMetadataMap();

    // The lower-case names come from ISupportDeskReceiver, and override makes the compiler reject
    // a spelling that no longer matches it.
    void didReceiveUnreadMessagesCount(const std::string& count) override;
    void helpshiftSessionEnded() override;
    void Receive(const std::string& eventId) override;

private:
    void Awake() override;
    VariantMap ScreenConfig();
    // Adds to the map it is given, and leaves it unchanged when the ship has no such part.
    void AddShipPartLevel(VariantMap& metadata, const std::string& key, const std::string& partType);

    // The injected members serve the metadata, except the database, which keeps the unread flag.
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> databaseService;
};

}  // namespace brinehold
