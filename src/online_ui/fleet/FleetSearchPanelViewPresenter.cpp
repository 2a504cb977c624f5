/*
 * Lets the player search for fleets by name and lists the matches as cards. Typing decides whether
 * the search button can be pressed, and a press clears the old cards and sends the text to the
 * service. The answer goes to ShowResults or ShowNoResults, which choose between the cards and the
 * two placeholders. hasCards remembers whether results are on show, and request cuts off answers
 * to a search that has been replaced or left.
 */
#include "online_ui/fleet/FleetSearchPanelViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/TemplateIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetCardItemViewPresenter.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "platform/core/Strings.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_search_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FleetSearchPanelViewPresenter);

void FleetSearchPanelViewPresenter::Awake() {
    // The limit and the minimum checked in OnInputChanged come from the same configured name
    // length, so a search follows the bounds of a fleet's name.
    searchInput->SetCharacterLimit(dataProvider->GetGameConfig()->fleetNameLength.max);
    searchInput->onValueChanged.Add(this, [this](const std::string& text) { OnInputChanged(text); });
    searchButton->onClick.Add(this, [this] { Search(); });
    closeButton->onClick.Add(this, [this] {
        // Opens the finder before this panel closes, so there is no moment with neither of them
        // open.
        guiService->OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)->Setup();
        guiService->ClosePanelView(Constants::PANEL_ID_FLEET_SEARCH_PANEL);
    });
}

void FleetSearchPanelViewPresenter::OnDisable() {
    cards.Clear();
    hasCards = false;
    // An answer that arrives after the panel is disabled must not add cards to it.
    request.Renew();
}

void FleetSearchPanelViewPresenter::Setup() {
    request.Renew();
    // Set without notifying, so OnInputChanged does not run; the button and placeholders are
    // therefore set by hand below.
    searchInput->SetTextWithoutNotify("");
    searchButton->SetInteractable(false);
    emptySearchPlaceholder->SetActive(true);
    noResultsPlaceholder->SetActive(false);
    cards.Clear();
    hasCards = false;
}

void FleetSearchPanelViewPresenter::OnInputChanged(const std::string& text) {
    // Unlike a new fleet's name, a search counts its spaces.
    const int length = Strings::Utf16Length(text);
    // The length is counted in UTF-16 units, not bytes, so a name in accented letters is not taken
    // for a longer one: "né" is 2 units but 3 bytes in UTF-8. An empty text is refused even if the
    // configured minimum is 0.
    searchButton->SetInteractable(!text.empty() && length >= dataProvider->GetGameConfig()->fleetNameLength.min);
    // After a search without matches, the first edit brings back the starting placeholder. Cards
    // from an earlier search stay until the next one is sent.
    if (!hasCards) {
        emptySearchPlaceholder->SetActive(true);
        noResultsPlaceholder->SetActive(false);
    }
}

void FleetSearchPanelViewPresenter::Search() {
    cards.Clear();
    hasCards = false;
    AnalyticTracker::SendUiEvent("search_button", Constants::PANEL_ID_FLEET_SEARCH_PANEL);
    // Drops the previous search, so a slow earlier answer cannot mix its cards with those of this
    // one.
    request.Renew();
    const Owner current(request);
    fleetService
        ->SearchForFleet(
            searchInput->GetText(),
            [this, current](const std::vector<Ref<FleetData>>& fleets) {
                // The service holds this callback itself, outside the continuation tied to
                // request, so it has to test the Owner on its own.
                if (current.IsAlive()) {
                    ShowResults(fleets);
                }
            },
            [this, current] {
                if (current.IsAlive()) {
                    ShowNoResults();
                }
            })
        .ContinueWith(request, [this](const Task<>& search) {
            try {
                search.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException("[FleetSearch] Error Searching For Fleet",
                                                "Exception caught: " + std::string(error.what()));
                // A failed search looks to the player like one that found nothing; the cause goes
                // to the error report.
                ShowNoResults();
            }
        });
}

// Adds to the cards without clearing them, and so relies on Search having done that beforehand.
void FleetSearchPanelViewPresenter::ShowResults(const std::vector<Ref<FleetData>>& fleets) {
    emptySearchPlaceholder->SetActive(false);
    noResultsPlaceholder->SetActive(fleets.empty());
    for (const Ref<FleetData>& fleet : fleets) {
        cards.Add<FleetCardItemViewPresenter>(Constants::TEMPLATE_FLEET_CARD_COMPONENT, cardContainer)->Setup(fleet);
    }
    // An empty answer leaves this false, which lets the next edit put the starting placeholder
    // back.
    hasCards = !fleets.empty();
}

// Leaves hasCards alone, as Search has already set it to false.
void FleetSearchPanelViewPresenter::ShowNoResults() {
    emptySearchPlaceholder->SetActive(false);
    noResultsPlaceholder->SetActive(true);
}

}  // namespace brinehold
