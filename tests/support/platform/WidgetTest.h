#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {

/// The fixture for tests of a few widgets on a canvas of their own, touched through the real input path.
class WidgetTest : public ApplicationTest {
protected:
    /// Puts the elements on a new canvas and runs a frame.
    void Show(std::string_view elements);

    template <class T = RectTransform>
    T& Get(std::string_view name) {
        return *canvas->FindDescendant(name)->GetScript<T>();
    }

    Rect RectOf(std::string_view name);
    void TapAt(Vector2 point);
    void Tap(std::string_view name);
    /// Rests before it lifts, so that nothing is flung.
    void Drag(Vector2 from, Vector2 to);
    /// The shown texts that do not fit.
    static std::vector<std::string> Overflowing();

    Handle<Node> canvas;
};

}  // namespace brinehold
