/*
 * Hooks analytics calls to buttons and toggles. Each view settles on its control in Awake, and the
 * names are read when the event fires, so a SetButtonName after Awake still counts.
 */
#include "ui/widgets/AnalyticsViews.h"

#include "analytics/AnalyticTracker.h"

namespace brinehold {

REGISTER_SCRIPT(AnalyticsButtonView);
REGISTER_SCRIPT(CloudAnalyticsButtonView);
REGISTER_SCRIPT(AnalyticsToggleView);

void AnalyticsButtonView::Awake() {
    if (!button) {
        button = GetScript<Button>();
    }
    // The handler is virtual, so CloudAnalyticsButtonView changes the report without an Awake of
    // its own.
    button->onClick.Add(this, [this] { OnAnalyticsButtonClicked(); });
}

void AnalyticsButtonView::OnAnalyticsButtonClicked() {
    AnalyticTracker::SendUiEvent(*buttonName, *screenName);
}

void CloudAnalyticsButtonView::OnAnalyticsButtonClicked() {
    AnalyticTracker::TrackCloudFunnel(*buttonName, *screenName, "");
}

void AnalyticsToggleView::Awake() {
    if (!button) {
        button = GetScript<Toggle>();
    }
    button->onValueChanged.Add(this, [this](bool) { AnalyticTracker::SendUiEvent(*buttonName, *screenName); });
}

}  // namespace brinehold
