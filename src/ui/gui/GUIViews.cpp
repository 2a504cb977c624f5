/*
 * Wraps a button, a toggle and a rect as child views of a panel. Init fetches the widget, and
 * listeners are then added straight to it, so Init has to run before AddListener.
 */
#include "ui/gui/GUIViews.h"

#include <utility>

#include "progression/tutorial/TutorialService.h"

namespace brinehold {
namespace {

constexpr char TutorialTrigger[] = "move_next";

}  // namespace

REGISTER_SCRIPT(GUIButtonView);
REGISTER_SCRIPT(GUIToggleView);
REGISTER_SCRIPT(GUIRectView);

void GUIButtonView::Init() {
    button = GetScript<Button>();
    AddTutorialListener();
}

void GUIButtonView::TearDown() {
    if (button) {
        button->onClick.Clear();
    }
}

void GUIButtonView::AddListener(Owner owner, Action<> callback, bool reset) {
    if (reset) {
        button->onClick.Clear();
        // Clearing has removed the tutorial's listener as well, so it is put back ahead of the new
        // callback.
        AddTutorialListener();
    }
    button->onClick.Add(std::move(owner), std::move(callback));
}

void GUIButtonView::AddTutorialListener() {
    button->onClick.Add(this,
                        [tutorialService = Injected<TutorialService>()] { tutorialService->Notify(TutorialTrigger); });
}

void GUIToggleView::Init() {
    toggle = GetScript<Toggle>();
}

void GUIToggleView::AddListener(Owner owner, Action<bool> callback) {
    toggle->onValueChanged.Add(std::move(owner), std::move(callback));
}

void GUIRectView::Init() {
    rectTransform = GetScript<RectTransform>();
}

}  // namespace brinehold
