/*
 * Declares a panel that takes a text and a search button as input and shows fleets as cards, with
 * one placeholder for an empty search and another for a search without results.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

// Forward declarations are enough while these types appear only as template arguments or behind
// Ref; code that calls through them needs their full headers.
class DataProviderSystem;
class FleetService;
class GUIService;
struct FleetData;

/// Finds fleets whose name holds a text.
class FleetSearchPanelViewPresenter : public PanelPresenter {
public:
    /// Empties the search.
    void Setup();

private:
    void Awake() override;
    void OnDisable() override;
    void OnInputChanged(const std::string& text);
    void Search();
    void ShowResults(const std::vector<Ref<FleetData>>& fleets);
    void ShowNoResults();

    Child<InputField> searchInput{this, "searchInput"};
    Child<Button> searchButton{this, "searchButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Node> cardContainer{this, "cardContainer"};
    Child<Node> emptySearchPlaceholder{this, "emptySearchPlaceholder"};
    Child<Node> noResultsPlaceholder{this, "noResultsPlaceholder"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<DataProviderSystem> dataProvider;
    PooledRows cards;
    bool hasCards = false;
    // Renewing a Lifetime cuts off callbacks bound to its earlier use.
    Lifetime request;
};

}  // namespace brinehold
