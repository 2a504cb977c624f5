#include "ui/animations/GradientUIShader.h"

#include "platform/async/Time.h"

namespace brinehold {

REGISTER_SCRIPT(GradientUIShader);

void GradientUIShader::Start() {
    // The keys are laid out in seconds but read by fraction, so only a duration of 1 shows every colour for as long.
    const auto count = static_cast<float>(gradientColors->size());
    float index = 0;
    for (const Color& color : *gradientColors) {
        gradient.AddKey(*duration / count * index++, color);
    }
}

void GradientUIShader::Update() {
    AdvanceTimer(Time::DeltaTime());
    if (!gradient.Keys().empty()) {
        currentColor = gradient.EvaluateColor(*duration > 0 ? currentTimer / *duration : 0);
    }
    currentColor.a = alpha;
    for (const Handle<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->color = currentColor;
        }
    }
}

void GradientUIShader::AdvanceTimer(float seconds) {
    if (loop) {
        currentTimer += seconds;
        if (currentTimer > *duration) {
            currentTimer = 0;
        }
    } else if (increasing) {
        currentTimer += seconds;
        increasing = currentTimer <= *duration;
    } else {
        currentTimer -= seconds;
        increasing = currentTimer < 0;
    }
}

}  // namespace brinehold
