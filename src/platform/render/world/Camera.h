#pragma once

#include <vector>

#include "platform/render/world/Projection.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// `<camera>`: draws the renderers on its layers over the whole screen, looking along its node's z axis.
/// Screen points are pixels with y up and viewport points are fractions of the screen; `Projection` explains their z.
class Camera : public Script {
public:
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Handle<Camera>> All();
    /// The enabled camera that draws first; empty when there is none.
    static Handle<Camera> Main();

    Projection GetProjection() const;
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    void DescribeProperties(AnimatedProperties& properties) override;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    LayerMask cullingMask = ~LayerMask::OfLayer(Layers::UI);
    /// Cameras of a higher order draw over those of a lower one.
    int order = 0;
    /// Fills the screen first, unless it is transparent.
    Color background = Color::Clear;

protected:
    void Configure(const TemplateReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brinehold
