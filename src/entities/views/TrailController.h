#pragma once

#include <vector>

#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Rigidbody;

/// A ship's wake, which begins at a speed of 1.5 and is full from 2.5.
class TrailController : public Script {
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void ScaleEmission(float factor);

    ChildList<ParticleSystem> trails{this, "trails"};
    Handle<Rigidbody> ship;
    /// Each trail's emission over distance as its template has it.
    std::vector<float> emitAmount;
};

}  // namespace brinehold
