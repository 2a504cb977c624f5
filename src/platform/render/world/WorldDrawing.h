#pragma once

#include <vector>

#include "platform/core/Handle.h"

namespace brinehold {

class Camera;
class DrawList;
class Renderer;
struct Projection;

/// The world's pass of a frame: for each enabled camera it culls, sorts and draws the enabled renderers. A slot.
class WorldDrawing : public LifetimeOwner {
public:
    WorldDrawing();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// In the order in which they draw.
    std::vector<Handle<Camera>> Cameras() const;
    static bool Sees(const Camera& camera, const Projection& projection, const Renderer& renderer);

private:
    void Draw(DrawList& list, const Camera& camera) const;

    /// Both lists are kept true by the scripts themselves, which leave when they are disabled.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
};

}  // namespace brinehold
