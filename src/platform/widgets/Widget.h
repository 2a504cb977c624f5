#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

/// A script that lives in a box of the interface. Added to a node from code, it brings the box along.
class Widget : public Script {
public:
    RectTransform& GetRect() const;

private:
    mutable Handle<RectTransform> rect;
};

}  // namespace brinehold
