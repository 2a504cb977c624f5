#pragma once

#include "platform/widgets/Widget.h"

namespace brinehold {

/// Fades, locks or lets touches through a widget and everything in it.
class CanvasGroup final : public Widget {
public:
    void DescribeProperties(AnimatedProperties& properties) override;

    float alpha = 1;
    /// When off, its controls still stop touches but do not answer them.
    bool interactable = true;
    /// When off, touches go to whatever lies behind.
    bool blocksRaycasts = true;

private:
    void Configure(const TemplateReader& reader) override;
};

}  // namespace brinehold
