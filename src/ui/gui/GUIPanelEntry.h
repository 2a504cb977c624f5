#pragma once

#include "data/records/gui/GUIPanel.h"
#include "ui/gui/GUIPanelView.h"

namespace brinehold {

/// A row of the panel table together with its view, which is built on first use and then only shown and hidden.
class GUIPanelEntry : public GUIPanel {
public:
    GUIPanelEntry(const GUIPanel& row, Handle<Node> layer);

    /// Builds the view now if the table asks for it at start-up.
    void Instantiate();
    void Destroy();

    /// A script on the view's root. A view that has to be built first wakes, and is then hidden.
    template <class T = GUIPanelView>
    Handle<T> GetView() {
        if (!view) {
            CreateView();
        }
        return GetNullableView<T>();
    }

    /// Empty while there is no view.
    template <class T = GUIPanelView>
    Handle<T> GetNullableView() const {
        return view ? view->GetScript<T>() : nullptr;
    }

private:
    void CreateView();

    Handle<Node> layer;
    Handle<GUIPanelView> view;
};

}  // namespace brinehold
