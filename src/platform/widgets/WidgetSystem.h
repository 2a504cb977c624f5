#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Rect.h"
#include "platform/widgets/input/PointerRouter.h"

namespace brinehold {

class Canvas;
class DrawList;
class Node;
class RectTransform;
class Renderer;

/// A box on an active canvas, with what it inherits from the boxes round it.
struct ShownBox {
    /// A node that has only a renderer, such as a burst of particles, has no box.
    RectTransform* rect = nullptr;
    const Renderer* renderer = nullptr;
    int depth = 0;
    int order = 0;
    float canvasScale = 1;
    Rect clip;
    float alpha = 1;
    bool touchable = true;
    /// It has an enabled script that answers touches.
    bool isTarget = false;
    bool grey = false;
    /// A pressed control is drawn smaller without being moved: a screen point p appears at p * squeeze + shift.
    float squeeze = 1;
    Vector2 shift;
};

/// Runs the interface: routes touches at the start of the frame, lays out at its end, and draws on request. A slot.
/// Game code and tests use `Widgets`.
class WidgetSystem : public LifetimeOwner {
public:
    WidgetSystem();
    ~WidgetSystem() override;

    void AddCanvas(const Handle<Canvas>& canvas);
    void QueueLayout(const Handle<RectTransform>& root);
    void UpdateLayout();

    /// Back to front. The pointers hold until the scene next changes.
    std::vector<ShownBox> Shown();
    /// The same for one tree, taken as if it stood alone on the screen: what its ancestors do to it does not count.
    /// It lays nothing out.
    static std::vector<ShownBox> ShownUnder(const Node& root);

private:
    void Draw(DrawList& list);

    std::vector<Handle<Canvas>> canvases;
    std::vector<Handle<RectTransform>> dirtyRoots;
    PointerRouter pointers;
};

}  // namespace brinehold
