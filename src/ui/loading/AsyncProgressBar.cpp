/*
 * Starts the bar at zero and the text blank, then copies both from the shared progress on every
 * update.
 */
#include "ui/loading/AsyncProgressBar.h"

#include "ui/loading/AsyncProgress.h"

namespace brinehold {

REGISTER_SCRIPT(AsyncProgressBar);

void AsyncProgressBar::Awake() {
    progressBar->SetValue(0);
    loadingText->SetText("");
}

void AsyncProgressBar::ForceUpdate() {
    loadingText->SetText(AsyncProgress::GetProgressText());
    progressBar->SetValue(AsyncProgress::GetProgressPercentage());
}

}  // namespace brinehold
