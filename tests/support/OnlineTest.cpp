/*
 * Builds the services around a game-server login by hand, in place of a full game start. The base
 * class has already started the application and its storage when this constructor runs. It then
 * binds the services, puts the noting panels and analytics in place, and fills the save store with
 * the fixture's own records.
 */
#include "support/OnlineTest.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/inject/Container.h"
#include "progression/tutorial/TutorialService.h"
#include "server/cloud/CloudService.h"
#include "server/tasks/CancellationTokenService.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/binding/DataBindingService.h"
#include "ui/panel_ids/disconnect_panel.h"

namespace brinehold {

OnlineTest::OnlineTest() {
    Container& container = Slot<Container>();
    container.BindSingle<DatabaseService>();
    container.BindSingle<DataProviderSystem>();
    container.BindSingle<RuntimePlayerDataService>();
    container.BindSingle<RuntimeProgressionDataService>();
    container.BindSingle<RuntimeShipDataService>();
    container.BindSingle<RuntimeShipStrengthDataService>();
    container.BindSingle<RuntimeCrewDataService>();
    container.BindSingle<RuntimeCurrencyDataService>();
    container.BindSingle<CancellationTokenService>();
    container.BindSingle<ApplicationInfoDataModel>();
    container.BindSingle<DataBindingService>();
    container.BindSingle<TutorialService>();
    container.BindSingle<CloudService>();
    gui = MakeRef<NotedGui>();
    // Code that asks for GUIService now gets the noting one, which records each panel id and
    // returns an empty view.
    container.Override<GUIService>(gui);
    analytics = NotedAnalytics::Install();
    // The store is initialized before the first record goes in.
    Injected<DatabaseService>()->Initialize();
    // A generic lambda, because each record has its own type and StoreRecord deduces it from the
    // argument.
    const auto store = [this](const std::string& key, const auto& record) { StoreRecord(key, record); };
    store("default_game_config", config);
    store(Constants::DB_KEY_PLAYER_DATA, player);
    store(Constants::DB_KEY_PROGRESSION_DATA, progression);
    store(Constants::DB_KEY_SHIP_DATA, ship);
    store(Constants::DB_KEY_CREW_DATA, crew);
    store(Constants::DB_KEY_CURRENCY_DATA, currency);
    // Comes last, when the services are bound, the analytics installed and the records stored, so
    // that the tracker picks up this test's objects.
    AnalyticTracker::RefreshReferences();
}

std::string OnlineTest::SignIn(const std::string& accountToken) {
    return LogIn(accountToken);
}

bool OnlineTest::ShowsDisconnect() const {
    // Tells whether the panel was opened at some time in the test, not whether it is still up, as
    // `opened` only grows.
    return std::ranges::count(gui->opened, Constants::PANEL_ID_DISCONNECT_PANEL) > 0;
}

}  // namespace brinehold
