/*
 * Drives a slider and its label from a count and the maximum that Init stores.
 */
#include "ui/widgets/ProgressBarView.h"

#include "platform/core/Format.h"

namespace brinehold {

REGISTER_SCRIPT(ProgressBarView);

void ProgressBarView::Init(int maximum) {
    maxValue = maximum;
    progressBar->SetValue(0);
    progressText->SetText(Format("0/{0}", maximum));
}

void ProgressBarView::SetData(int newValue) {
    // Testing for full first keeps 0 of 0 away from the division below, while 3 of 10 goes on to
    // give 0.3.
    const bool isFull = newValue >= *maxValue;
    progressText->SetActive(!isFull);
    if (isFull) {
        progressBar->SetValue(1);
        return;
    }
    progressBar->SetValue(static_cast<float>(newValue) / static_cast<float>(*maxValue));
    progressText->SetText(Format("{0}/{1}", newValue, *maxValue));
}

}  // namespace brinehold
