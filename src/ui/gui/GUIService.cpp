/*
 * Decides which panels are shown, from the panel, state and substate tables that Initialize loads.
 * Open panels are recorded by id in two lists: one for the current state's group and whatever was
 * opened beside it, the other for panels opened as global. Opening, closing and changing state
 * update these lists and pass the event on to the panel's view. The controllers told on the way
 * may call back into the service, so the loops that reach them run on copies of the lists.
 * LateExecute restacks the framed panels and starts at most one queued popup.
 */
#include "ui/gui/GUIService.h"

#include <chrono>
#include <ranges>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/routines/SceneAttachment.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/gui/GUISubstate.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/widgets/PanelFrame.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/panel_ids/disconnect_panel.h"

namespace brinehold {
namespace {

constexpr char ClassName[] = "GUIService";
constexpr char ClosedPanelKey[] = "closed_panel_id";
constexpr char CurrentPanelKey[] = "current_panel_id";

void AddOnce(GUIService::PanelIds& ids, const std::string& id) {
    if (!Lists::Contains(ids, id)) {
        ids.push_back(id);
    }
}

// A child counts only if its parents are active too, so a layer that is itself inactive shows
// nothing.
bool ShowsAnything(const Handle<Node>& layer) {
    return Lists::Any(layer->Children(), [](const Handle<Node>& child) { return child->ActiveInHierarchy(); });
}

}  // namespace

GUIService::GUIService(Settings settings)
    : ContextHudLayer(settings.contextHudLayer),
      PanelLayer(settings.panelLayer),
      HudLayer(settings.hudLayer),
      OverlayLayer(settings.overlayLayer),
      FloatingUiLayer(settings.floatingUiLayer) {}

GUIService::~GUIService() = default;

Promise GUIService::Initialize() {
    // A start that is tried again has had no tear-down.
    DestroyPanels();
    stateActivePanels.clear();
    globalActivePanels.clear();
    currentState = nullptr;

    guiPanels = Lists::Select(dataProviderSystem->GetAllGUIAvailablePanels(),
                              [this](const Ref<GUIPanel>& row) { return MakeRef<GUIPanelEntry>(*row, LayerOf(*row)); });
    guiStates = dataProviderSystem->GetAllGUIStates();
    guiSubstates = dataProviderSystem->GetAllGUISubstates();

    const Promise created;
    // The tables are already in place here, so panels can be looked up before the promise settles.
    // The routine only goes on building the start-up views.
    SceneAttachment::AttachRoutine(CreatePanels(created));
    return created;
}

Routine GUIService::CreatePanels(Promise created) {
    // A copy, since another Initialize may replace guiPanels while this routine waits between
    // frames.
    const std::vector<Ref<GUIPanelEntry>> panels = guiPanels;
    try {
        for (const Ref<GUIPanelEntry>& panel : panels) {
            panel->Instantiate();
            // A frame passes even for a row that builds nothing at start-up, so 40 rows take about
            // 40 frames.
            co_await NextFrame();
        }
    } catch (const std::exception&) {
        // A missing template ends the loop here. The start-up panels after it are not built now,
        // but still can be on first use.
        created.Reject(std::current_exception());
        co_return;
    }
    created.Resolve();
}

void GUIService::TearDown() {
    // Closing comes before destroying, so that controllers hear OnDisappear while their views
    // still exist.
    CloseAllPanels(true);
    DestroyPanels();
    // These popups tell of the progress that is being left, and one that is showing can no longer finish.
    eventPriorityQueue.clear();
    currentPromise.reset();
}

void GUIService::DestroyPanels() {
    for (const Ref<GUIPanelEntry>& panel : guiPanels) {
        panel->Destroy();
    }
}

void GUIService::LoadAllPanelsDebug() {
    const auto start = std::chrono::steady_clock::now();
    for (const Ref<GUIPanelEntry>& panel : guiPanels) {
        // Builds the missing views in one go, without the pause that CreatePanels makes. Views
        // that exist already add almost nothing to the measured time.
        panel->GetView();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info(Format("<color=green>GUI Panels INIT Time: </color> {0}", TimeSpan::FromSeconds(elapsed.count())));
}

Handle<Node> GUIService::LayerOf(const GUIPanel& panel) const {
    if (panel.canvasId == Constants::CANVAS_ID_HUD) {
        return HudLayer;
    }
    if (panel.canvasId == Constants::CANVAS_ID_CONTEXT_HUD) {
        return ContextHudLayer;
    }
    if (panel.canvasId == Constants::CANVAS_ID_OVERLAY) {
        return OverlayLayer;
    }
    if (panel.canvasId == Constants::CANVAS_ID_FLOATING_UI) {
        return FloatingUiLayer;
    }
    // The panel layer's own id ends up here, and so does any id that matches none of the above.
    return PanelLayer;
}

void GUIService::ChangeState(std::string stateId, bool force) {
    const Ref<GUIState> next = GetState(stateId, true);
    if (!next) {
        Log::Error(Format("[{0}] State is not valid \"{1}\", nothing will happen", ClassName, stateId));
        return;
    }
    ErrorReporting::RecordKey(ClosedPanelKey, "");
    ErrorReporting::RecordKey(CurrentPanelKey, "");
    // Must be read before currentState is replaced below. Asking for the current state again
    // records the same id under both keys.
    ErrorReporting::RecordKey("previous_ui_state", CurrentStateId());
    ErrorReporting::RecordKey("current_ui_state", stateId);
    if (currentState && currentState->state == stateId && !force) {
        return;
    }

    if (currentState) {
        // Works on the old stateActivePanels, so it has to run before that list is replaced.
        LeaveStateFor(*next);
    }
    currentState = next;
    // The whole list is replaced, so a panel that was opened beside the old state is no longer
    // recorded unless the new state names it too.
    stateActivePanels = GetAllPanels(*next);
    ShowStatePanels();
}

// Sorts the open panels by whether the next state has them as well. With A, B and C open and a
// next state of B and D, B is refreshed while A and C are hidden, unless they are also open as
// global. ShowStatePanels then lets B and D appear.
void GUIService::LeaveStateFor(const GUIState& next) {
    const PanelIds kept = GetFilteredPanels(next, stateActivePanels);
    for (const std::string& panelId : kept) {
        RefreshPanelView(panelId);
    }
    for (const std::string& panelId : PanelIds(stateActivePanels)) {
        if (!Lists::Contains(kept, panelId) && !Lists::Contains(globalActivePanels, panelId)) {
            HidePanel(panelId);
        }
    }
}

void GUIService::ShowStatePanels() {
    for (const std::string& panelId : PanelIds(stateActivePanels)) {
        // A panel that appeared earlier may have closed this one, or changed the state again.
        if (!Lists::Contains(stateActivePanels, panelId)) {
            continue;
        }
        // A global panel is on the screen already, so it is only refreshed. OnAppear would also
        // dispatch another OpenPanel task event.
        if (Lists::Contains(globalActivePanels, panelId)) {
            RefreshPanelView(panelId);
        } else if (const Handle<GUIPanelView> view = GetPanelView(panelId)) {
            view->OnAppear(panelId);
        }
    }
}

Handle<GUIPanelView> GUIService::OpenPanelView(std::string panelId, bool isGlobal) {
    const Handle<GUIPanelView> view = GetPanelView(panelId);
    if (!view) {
        return {};
    }
    ErrorReporting::RecordKey(CurrentPanelKey, panelId);

    // Only the chosen list is searched. A panel that is open in the other one gets OnAppear again
    // and is then held in both.
    PanelIds& openPanels = isGlobal ? globalActivePanels : stateActivePanels;
    if (Lists::Contains(openPanels, panelId)) {
        view->OnRefresh();
    } else {
        // The panel is not in the chosen list until this returns, so a controller that asks
        // IsPanelOpen about it from OnAppear can get false.
        view->OnAppear(panelId);
        // Its presenters may have closed it again at once.
        if (view && view->GetNode().ActiveSelf()) {
            // The panel may be listed by now, if one of its presenters opened it again from
            // OnAppear.
            AddOnce(openPanels, panelId);
        }
    }
    if (view) {
        view->GetNode().SetAsLastSibling();
    }
    // Done at once, so that the covered frames are right before the next LateExecute.
    RestackFrames();
    return view;
}

void GUIService::OpenDisconnectPanelView() {
    if (!tutorialService->IsTutorialActive()) {
        OpenPanelView(Constants::PANEL_ID_DISCONNECT_PANEL, false);
    }
}

void GUIService::RefreshPanelView(const std::string& panelId) {
    if (const Handle<GUIPanelView> view = GetPanelView(panelId)) {
        view->OnRefresh();
    }
}

// The id is a copy, because Forget erases from the lists and a reference to an element of one
// would not survive that.
void GUIService::ClosePanelView(std::string panelId, bool refreshPanels) {
    ErrorReporting::RecordKey(ClosedPanelKey, panelId);
    if (!GetPanel(panelId)) {
        return;
    }
    HidePanel(panelId);
    // Comes after hiding, so the panel still counts as open during its OnDisappear, and before the
    // refresh, so that it is not refreshed itself.
    Forget(panelId);
    if (refreshPanels) {
        RefreshOpenPanels();
    }
    RestackFrames();
}

void GUIService::ClosePanelView(const Handle<Node>& panel) {
    const Ref<GUIPanelEntry> found = Lists::FindFirst(guiPanels, [&](const Ref<GUIPanelEntry>& candidate) {
        // The nullable form keeps the search from building the view of each panel that it passes.
        const Handle<GUIPanelView> view = candidate->GetNullableView();
        return view && &view->GetNode() == panel.Get();
    });
    // An empty handle matches no view and is reported with an empty name.
    if (!found) {
        ErrorReporting::RecordException("[GUIService] Panel Not Found",
                                        Format("Could not find panel {0}", panel ? panel->name : ""));
        return;
    }
    ClosePanelView(found->panelId, false);
}

void GUIService::HidePanel(const std::string& panelId) {
    if (const Handle<GUIPanelView> view = GetPanelView(panelId)) {
        view->OnDisappear();
    }
}

// Clears both lists, so one close is enough for a panel that was opened once as global and once
// not.
void GUIService::Forget(const std::string& panelId) {
    std::erase(stateActivePanels, panelId);
    std::erase(globalActivePanels, panelId);
}

void GUIService::RefreshOpenPanels() {
    // A snapshot, since a refresh may open or close panels. One closed by an earlier refresh is
    // skipped below, and one opened meanwhile is not refreshed by this pass.
    PanelIds openPanels = stateActivePanels;
    Lists::AddRange(openPanels, globalActivePanels);
    for (const std::string& panelId : openPanels) {
        if (IsPanelOpen(panelId)) {
            RefreshPanelView(panelId);
        }
    }
}

void GUIService::CloseAllPanels(bool closeAllGlobal) {
    CloseFromLast(stateActivePanels);
    if (closeAllGlobal) {
        CloseFromLast(globalActivePanels);
    }
}

// Closes the panel opened last first. For A, B, C the order is C, B, A, and if closing C also
// closes B, B is skipped. The argument is one of the live lists, which shrinks with each close,
// hence the reversed copy.
void GUIService::CloseFromLast(const PanelIds& openPanels) {
    for (const std::string& panelId : PanelIds(openPanels.rbegin(), openPanels.rend())) {
        if (IsPanelOpen(panelId)) {
            ClosePanelView(panelId, true);
        }
    }
}

void GUIService::CloseAllNonStatePanels() {
    // The list is worked out once, before the first close.
    for (const std::string& panelId : NonStatePanels()) {
        ClosePanelView(panelId, true);
    }
}

bool GUIService::AreNonStatePanelsOpen(const PanelIds& filter) const {
    return Lists::Any(NonStatePanels(), [&](const std::string& panelId) { return !Lists::Contains(filter, panelId); });
}

bool GUIService::IsAScreenOpen(const PanelIds& besides) const {
    const auto isAScreen = [&](const std::string& panelId) {
        if (Lists::Contains(besides, panelId)) {
            return false;
        }
        // A state may name a panel that has no row, and its id is still listed as active. Such an
        // id is passed over here without a log entry.
        const Ref<GUIPanelEntry> panel = GetPanel(panelId, /*silent=*/true);
        return panel && panel->canvasId == Constants::CANVAS_ID_PANEL;
    };
    return Lists::Any(stateActivePanels, isAScreen) || Lists::Any(globalActivePanels, isAScreen);
}

GUIService::PanelIds GUIService::NonStatePanels() const {
    // Before the first change of state there is no group to compare with, so each open panel
    // counts as a non-state one.
    const PanelIds statePanels = currentState ? GetAllPanels(*currentState) : PanelIds();
    PanelIds openPanels = globalActivePanels;
    Lists::AddRange(openPanels, stateActivePanels);
    // A panel can be in both lists. Distinct keeps CloseAllNonStatePanels from closing it twice.
    return Lists::Where(Lists::Distinct(openPanels),
                        [&](const std::string& panelId) { return !Lists::Contains(statePanels, panelId); });
}

bool GUIService::IsPanelOpen(const std::string& panelId) const {
    return Lists::Contains(stateActivePanels, panelId) || Lists::Contains(globalActivePanels, panelId);
}

bool GUIService::IsValidPanel(const std::string& panelId) const {
    return static_cast<bool>(GetPanel(panelId, true));
}

bool GUIService::IsValidState(const std::string& stateId) const {
    return static_cast<bool>(GetState(stateId, true));
}

Ref<GUIPanelEntry> GUIService::GetPanel(const std::string& panelId, bool silent) const {
    const auto panel = Lists::FindFirst(guiPanels, [&](const auto& row) { return row->panelId == panelId; });
    if (!panel && !silent) {
        // An empty table gets its own message, which tells a call made before the tables were
        // loaded from a wrong id.
        Log::Error(guiPanels.empty() ? Format("[{0}] - guiPanels is currently null or empty.", ClassName)
                                     : Format("[{0}] Requested Panel is null {1}", ClassName, panelId));
    }
    return panel;
}

Ref<GUIState> GUIService::GetState(const std::string& stateId, bool silent) const {
    const auto state = Lists::FindFirst(guiStates, [&](const auto& row) { return row->state == stateId; });
    if (!state && !silent) {
        Log::Error(Format("[{0}] Requested GUIState is null {1}", ClassName, stateId));
    }
    return state;
}

Ref<GUISubstate> GUIService::GetSubstate(const GUIState& state, bool silent) const {
    const auto substate =
        Lists::FindFirst(guiSubstates, [&](const auto& row) { return row->substate == state.defaultSubstate; });
    if (!substate && !silent) {
        Log::Error(Format("[{0}] Requested GUISubstate is null {1}", ClassName, state.defaultSubstate));
    }
    return substate;
}

GUIService::PanelIds GUIService::GetAllPanels(const GUIState& state) const {
    std::vector<std::string> visitedStates;
    PanelIds found;
    CollectPanels(state, visitedStates, found);
    return found;
}

// The result follows the order of the state's panels, not that of the filter.
GUIService::PanelIds GUIService::GetFilteredPanels(const GUIState& state, const PanelIds& filter) const {
    return Lists::Where(GetAllPanels(state),
                        [&](const std::string& panelId) { return Lists::Contains(filter, panelId); });
}

// Walks the additive states depth first and adds a state's own panels after theirs. If S adds T, S
// lists B and C, and T lists A and B, the result is A, B, C.
void GUIService::CollectPanels(const GUIState& state, std::vector<std::string>& visitedStates, PanelIds& found) const {
    // Ends the walk when states add each other in a circle, and keeps a state that is reached by
    // two paths from being collected twice.
    if (Lists::Contains(visitedStates, state.state)) {
        return;
    }
    visitedStates.push_back(state.state);
    const Ref<GUISubstate> substate = GetSubstate(state);
    // A state without a valid substate adds no panels, and GetSubstate has logged it already.
    if (!substate) {
        return;
    }
    for (const std::string& stateId : substate->additiveStates) {
        if (const Ref<GUIState> additive = GetState(stateId)) {
            CollectPanels(*additive, visitedStates, found);
        }
    }
    for (const std::string& panelId : substate->activePanels) {
        AddOnce(found, panelId);
    }
}

void GUIService::AddEventToQueue(EventQueueItem item, double priority) {
    // Items of equal priority keep the order in which they were added. Items added with 1, 2 and 1
    // run as first, third, second.
    eventPriorityQueue.emplace(priority, std::move(item));
}

void GUIService::RestackFrames() {
    // The overlay lies over the panels, and within a layer the last child over the others.
    std::vector<Handle<PanelFrame>> shown;
    for (const Handle<Node>& layer : {PanelLayer, OverlayLayer}) {
        if (!layer) {
            continue;
        }
        for (const Handle<Node>& child : layer->Children()) {
            const Handle<PanelFrame> frame = child->FindScript<PanelFrame>();
            // A panel without a frame neither covers others nor is covered.
            if (!frame) {
                continue;
            }
            if (child->ActiveSelf()) {
                shown.push_back(frame);
            } else {
                // A hidden panel is uncovered now, so that it does not come back still covered
                // when it is next shown.
                frame->SetCovered(false);
            }
        }
    }
    // The list runs from bottom to top, so only its last frame stays uncovered. Of three shown, 0
    // and 1 are covered and 2 is not.
    for (std::size_t index = 0; index < shown.size(); ++index) {
        shown[index]->SetCovered(index + 1 < shown.size());
    }
}

void GUIService::LateExecute() {
    // Presenters also show and hide their panels themselves.
    RestackFrames();
    if (eventPriorityQueue.empty() || (currentPromise && currentPromise->IsPending())) {
        return;
    }
    const auto first = eventPriorityQueue.begin();
    // Only the first item is looked at. While it is blocked, the items behind it wait too, even
    // those that could be shown.
    if (IsBlocked(first->second)) {
        return;
    }
    // Taken out of the queue before it runs, so its action may add to the queue or clear it
    // without touching this item.
    const EventQueueItem item = std::move(eventPriorityQueue.extract(first).mapped());
    // The callback holds this very promise, so one that is called late, after a tear-down, cannot
    // release a popup that was started since.
    const Promise shown = currentPromise.emplace();
    try {
        item.eventAction([shown] { shown.Resolve(); });
    } catch (const std::exception&) {
        // A popup that failed to open will never call back.
        shown.Resolve();
        throw;
    }
}

bool GUIService::IsBlocked(const EventQueueItem& item) const {
    // While a tutorial is active no layer holds a popup back.
    return Lists::Any(BlockingLayers(item), ShowsAnything) && !tutorialService->IsTutorialActive();
}

std::vector<Handle<Node>> GUIService::BlockingLayers(const EventQueueItem& item) const {
    const Ref<GUIPanelEntry> panel = GetPanel(item.panelDependencyId);
    // With an unknown panel no layer can block, so the popup does not wait for any.
    if (!panel) {
        return {};
    }
    // The flags build on each other. A HUD panel waits for the floating, overlay and panel layers,
    // a panel-layer one for floating and overlay, and an overlay one for floating alone. Other
    // canvases wait for none.
    const bool onHud = panel->canvasId == Constants::CANVAS_ID_HUD;
    const bool belowOverlay = onHud || panel->canvasId == Constants::CANVAS_ID_PANEL;
    const bool belowFloating = belowOverlay || panel->canvasId == Constants::CANVAS_ID_OVERLAY;

    std::vector<Handle<Node>> layers;
    if (belowFloating && !item.ignoreFloatingUI) {
        layers.push_back(FloatingUiLayer);
    }
    if (belowOverlay) {
        layers.push_back(OverlayLayer);
    }
    if (onHud) {
        layers.push_back(PanelLayer);
    }
    return layers;
}

}  // namespace brinehold
