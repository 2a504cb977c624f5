#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/gui/GUIState.h"
#include "platform/async/Promise.h"
#include "platform/core/Action.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/GUIPanelEntry.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class TutorialService;
struct GUISubstate;

/// A popup that waits for its turn.
struct EventQueueItem {
    /// The panel that it will show. It waits while any layer above that panel's shows something.
    std::string panelDependencyId;
    bool ignoreFloatingUI = false;
    /// Shows the popup. The queue stands still until the callback that it is given has been called.
    Action<Action<>> eventAction;
};

/// Shows and hides every screen of the game. A state is a named group of panels that come and go together; a panel
/// that is opened as global outlasts changes of state. An unknown id is logged, and the operation does nothing.
///
///     guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true)->SetData(text);
class GUIService : public ILateExecuteSystem, public ITearDownSystem {
public:
    using PanelIds = std::vector<std::string>;

    /// The five canvases.
    struct Settings {
        Handle<Node> contextHudLayer;
        Handle<Node> panelLayer;
        Handle<Node> hudLayer;
        Handle<Node> overlayLayer;
        Handle<Node> floatingUiLayer;
    };

    explicit GUIService(Settings settings = {});
    ~GUIService() override;

    /// Takes the tables and prepares one panel a frame. The promise resolves after the last.
    Promise Initialize();
    void LateExecute() override;
    void TearDown() override;
    void LoadAllPanelsDebug();

    /// Without `force`, changing to the current state does nothing.
    void ChangeState(std::string stateId, bool force = false);

    /// Shows the panel on top of its layer, or refreshes it when it is open already.
    virtual Handle<GUIPanelView> OpenPanelView(std::string panelId, bool isGlobal = false);

    /// The same, giving the presenter on the panel's root.
    template <class T>
    Handle<T> OpenPanelView(const std::string& panelId, bool isGlobal = false) {
        const Handle<GUIPanelView> view = OpenPanelView(panelId, isGlobal);
        return view ? view->GetScript<T>() : nullptr;
    }

    /// Opens nothing during a tutorial.
    void OpenDisconnectPanelView();
    void RefreshPanelView(const std::string& panelId);
    void ClosePanelView(std::string panelId, bool refreshPanels = true);
    /// Closes the panel that has this root, and refreshes no others.
    void ClosePanelView(const Handle<Node>& panel);
    void CloseAllPanels(bool closeAllGlobal);
    void CloseAllNonStatePanels();

    bool IsPanelOpen(const std::string& panelId) const;
    /// Whether a panel is open that is neither part of the current state nor in `filter`.
    bool AreNonStatePanelsOpen(const PanelIds& filter = {}) const;
    /// Whether a screen of the panel layer lies over the island or the sea and the HUD, as the Tasks, the mailbox or
    /// the Hold do, other than those in `besides`. Words about the island would lie on it, and a hand pointing there
    /// would point through it. The celebrations and popups of the overlay layer, and the tutorial's own, are not such.
    bool IsAScreenOpen(const PanelIds& besides = {}) const;

    /// A script on the panel's root, open or not. The view is built on first use.
    template <class T = GUIPanelView>
    Handle<T> GetPanelView(const std::string& panelId) {
        const Ref<GUIPanelEntry> panel = GetPanel(panelId);
        return panel ? panel->GetView<T>() : nullptr;
    }

    bool IsValidPanel(const std::string& panelId) const;
    bool IsValidState(const std::string& stateId) const;
    Ref<GUIPanelEntry> GetPanel(const std::string& panelId, bool silent = false) const;
    Ref<GUIState> GetState(const std::string& stateId, bool silent = false) const;
    Ref<GUISubstate> GetSubstate(const GUIState& state, bool silent = false) const;
    /// The panels of the state's additive states and then its own, each once.
    PanelIds GetAllPanels(const GUIState& state) const;
    PanelIds GetFilteredPanels(const GUIState& state, const PanelIds& filter) const;

    /// The lowest priority runs first.
    void AddEventToQueue(EventQueueItem item, double priority);

    /// Empty before the first change of state.
    const Ref<GUIState>& CurrentState() const { return currentState; }
    std::string CurrentStateId() const { return currentState ? currentState->state : ""; }
    const PanelIds& StateActivePanels() const { return stateActivePanels; }
    const PanelIds& GlobalActivePanels() const { return globalActivePanels; }

    const Handle<Node> ContextHudLayer;
    const Handle<Node> PanelLayer;
    const Handle<Node> HudLayer;
    const Handle<Node> OverlayLayer;
    const Handle<Node> FloatingUiLayer;
    const Injected<FactoryGUI> FactoryGui;

private:
    Routine CreatePanels(Promise created);
    void DestroyPanels();
    Handle<Node> LayerOf(const GUIPanel& panel) const;

    void CollectPanels(const GUIState& state, std::vector<std::string>& visitedStates, PanelIds& found) const;
    void LeaveStateFor(const GUIState& next);
    void ShowStatePanels();
    void HidePanel(const std::string& panelId);
    void Forget(const std::string& panelId);
    void RefreshOpenPanels();
    void CloseFromLast(const PanelIds& openPanels);
    PanelIds NonStatePanels() const;
    /// Shows the topmost framed panel of the panel and overlay layers, and hides the framed panels under it.
    void RestackFrames();

    std::vector<Handle<Node>> BlockingLayers(const EventQueueItem& item) const;
    bool IsBlocked(const EventQueueItem& item) const;

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TutorialService> tutorialService;

    std::vector<Ref<GUIPanelEntry>> guiPanels;
    std::vector<Ref<GUIState>> guiStates;
    std::vector<Ref<GUISubstate>> guiSubstates;
    Ref<GUIState> currentState;
    PanelIds stateActivePanels;
    PanelIds globalActivePanels;

    std::multimap<double, EventQueueItem> eventPriorityQueue;
    std::optional<Promise> currentPromise;
};

}  // namespace brinehold
