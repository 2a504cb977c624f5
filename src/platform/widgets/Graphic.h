#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Widget.h"

namespace brinehold {

struct Brush;

/// What a box knows of its size when it asks its graphic how large it would like to be.
struct SizeRequest {
    float room = Unlimited;
    Length width;
    Length height;
};

/// A widget that draws into its box, behind the box's children. A box has at most one. Disabling it hides only it.
class Graphic : public Widget {
public:
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual Vector2 PreferredSize(const SizeRequest& request);
    virtual void Draw(const Brush& brush) = 0;
    /// False where touches pass through the box.
    virtual bool Covers(Vector2 localPoint);

    void DescribeProperties(AnimatedProperties& properties) override;

    Color color = Color::White;
    /// How far it is washed over with white, 0 to 1.
    float flash = 0;
    /// Drains its colour, for what is locked or out of reach.
    bool grey = false;

protected:
    void Configure(const TemplateReader& reader) override;
    void OnLoaded() override;
};

}  // namespace brinehold
