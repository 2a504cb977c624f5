#pragma once

#include "platform/widgets/Graphic.h"

namespace brinehold {

/// Makes its box take touches, and draws nothing.
class NonDrawingGraphicView : public Graphic {
public:
    void Draw(const Brush&) override {}

private:
    void OnLoaded() override;
};

}  // namespace brinehold
