#pragma once

#include "platform/widgets/controls/Button.h"
#include "ui/popups/PausingPopup.h"

namespace brinehold {

/// Explains what plans are for, and leads to the chapters that award them.
class PlansInformationPanel : public PausingPopup {
    void Awake() override;
    void Close();
    void OpenChapters();

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> chapterButton{this, "chapterButton"};
};

}  // namespace brinehold
