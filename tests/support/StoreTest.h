#pragma once

#include <string>
#include <vector>

#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/inject/Container.h"
#include "server/cloud/CloudSystem.h"
#include "support/NotedAnalytics.h"
#include "support/platform/ApplicationTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

/// An application with an open save store on a real SQLite file. Uploads and panels are only noted down.
class StoreTest : public ApplicationTest {
protected:
    using Upload = OrderedMap<std::string, std::string>;

    struct FakeCloud : CloudSystem {
        void SaveAllToCloud() override { ++fullUploads; }
        void SaveToCloud(const Upload& keysToStore) override { uploads.push_back(keysToStore); }

        int fullUploads = 0;
        std::vector<Upload> uploads;
    };

    struct FakeGui : GUIService {
        Handle<GUIPanelView> OpenPanelView(std::string panelId, bool) override {
            opened.push_back(panelId);
            return {};
        }

        std::vector<std::string> opened;
    };

    StoreTest() {
        BindStore();
        store->Initialize();
    }

    /// Starts again on the same data folder, with a store that is not open yet.
    void RestartClosed() {
        store = nullptr;
        Restart();
        BindStore();
    }

    void RestartAndOpen() {
        RestartClosed();
        store->Initialize();
    }

    Ref<DatabaseService> store;
    Ref<FakeCloud> cloud;
    Ref<FakeGui> gui;
    Ref<NotedAnalytics> analytics;

private:
    void BindStore() {
        store = MakeRef<DatabaseService>();
        cloud = MakeRef<FakeCloud>();
        gui = MakeRef<FakeGui>();
        analytics = NotedAnalytics::Install();
        Container& container = Slot<Container>();
        container.Override<DatabaseService>(store);
        container.Override<CloudSystem>(cloud);
        container.Override<GUIService>(gui);
        container.BindSingle<RuntimeProgressionDataService>();
    }
};

}  // namespace brinehold
