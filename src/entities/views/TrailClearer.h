#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class TrailRenderer;

/// Keeps a pooled view from dragging its old trail to the next place where it is used.
class TrailClearer : public Script {
    void Awake() override;
    void OnDisable() override;

    Handle<TrailRenderer> trail;
};

}  // namespace brinehold
