#pragma once

#include <string>
#include <vector>

#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/store/DatabaseService.h"
#include "platform/inject/Injected.h"
#include "platform/json/Json.h"
#include "support/GameServerTest.h"
#include "support/NotedAnalytics.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

/// The fixture of the online services: a game-server login with the test's backend, the player's records in a real save
/// store, a blank game configuration, and panels that are only noted down.
class OnlineTest : public GameServerTest {
protected:
    struct NotedGui : GUIService {
        Handle<GUIPanelView> OpenPanelView(std::string panelId, bool) override {
            opened.push_back(panelId);
            return {};
        }

        std::vector<std::string> opened;
    };

    OnlineTest();

    /// Signs the game-server login in as this account, and gives its user id.
    std::string SignIn(const std::string& accountToken = "annes-token");
    bool ShowsDisconnect() const;

    /// Loads `rows`, a JSON list, as the table stored under `key`.
    template <class Root>
    void GiveTable(const std::string& key, const std::string& rows) {
        StoreRecord(key, FromJson<Ref<Root>>(R"({"root":)" + rows + "}", key, {.strict = true}));
    }

    template <class Record>
    void StoreRecord(const std::string& key, const Ref<Record>& record) {
        Injected<DatabaseService>()->Set(key, record, /*persist=*/false, /*flush=*/false);
    }

    const Ref<GameConfig> config = MakeRef<GameConfig>();
    const Ref<RuntimePlayerData> player = MakeRef<RuntimePlayerData>();
    const Ref<RuntimeProgressionData> progression = MakeRef<RuntimeProgressionData>();
    const Ref<RuntimeShipData> ship = MakeRef<RuntimeShipData>();
    const Ref<RuntimeCrewData> crew = MakeRef<RuntimeCrewData>();
    const Ref<RuntimeCurrencyData> currency = MakeRef<RuntimeCurrencyData>();
    Ref<NotedGui> gui;
    Ref<NotedAnalytics> analytics;
};

}  // namespace brinehold
