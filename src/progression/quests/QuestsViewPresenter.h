#pragma once

#include <map>
#include <string>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/ChapterThreadType.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/chapters/TaskUpdatedEventData.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class QuestsTaskComponentViewPresenter;
class RuntimeChaptersProgressionDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;

/// The quest screen: a row for every thread with a chapter that is still to be collected. At sea it holds the game
/// while it is open. With no row to show it says at which pirate level the next chapter opens, or, when none waits,
/// that the work is done.
class QuestsViewPresenter : public PanelPresenter,
                            public IEventListener<std::string>,
                            public IEventListener<TaskUpdatedEventData> {
public:
    void OnAppear() override;
    void OnDisappear() override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const TaskUpdatedEventData& value) override;

    /// Marks the running chapters seen and closes.
    void OnCloseButtonHandler();

private:
    struct Counts {
        int active = 0;
        int completed = 0;
    };

    void Awake() override;
    Counts SetupPresenters();
    void UpdateHudPresenters();
    void UpdateIndexPresenters();
    void ShowWhatComesNext();

    Child<Node> questsRoot{this, "questsRoot"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Node> emptyState{this, "emptyState"};
    Child<Text> emptyText{this, "emptyText"};
    Injected<RuntimeChaptersProgressionDataService> runtimeChaptersProgressionDataService;
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;

    std::map<ChapterThreadType, Handle<QuestsTaskComponentViewPresenter>> questsPresenters;
    bool listening = false;
};

}  // namespace brinehold
