/*
 * Gives drawable widgets their defaults and, on loading, hands the graphic to its box, which from
 * then on asks it for a preferred size while measuring.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

Vector2 Graphic::PreferredSize(const SizeRequest&) {
    return {};
}

bool Graphic::Covers(Vector2) {
    return true;
}

void Graphic::DescribeProperties(AnimatedProperties& properties) {
    properties.Add("color", color);
    properties.Add("alpha", color.a);
    properties.Add("flash", flash);
}

void Graphic::Configure(const TemplateReader& reader) {
    reader.Read("color", color);
    reader.Read("grey", grey);
}

void Graphic::OnLoaded() {
    GetRect().SetGraphic(this);
}

}  // namespace brinehold
