#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class CanvasGroup;

/// Marks a panel that draws a frame of its own: a dialog or a screen of the kit. Whoever stacks panels shows only the
/// topmost of them and covers the ones under it, so that a dialog opened over another never shows two ribbons and two
/// close buttons. A covered frame keeps its state and takes no touches.
class PanelFrame : public Script {
public:
    void SetCovered(bool covered);
    bool IsCovered() const { return covered; }

private:
    /// A group of its own, so that a fade that the panel runs on a group of its root is left alone.
    Handle<CanvasGroup> veil;
    bool covered = false;
};

}  // namespace brinehold
