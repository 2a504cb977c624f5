#pragma once

#include <optional>
#include <string>

#include "platform/widgets/Widget.h"
#include "platform/widgets/input/PointerHandlers.h"

namespace brinehold {

/// A widget that answers touches. It sinks while pressed and springs back, and is drawn grey while not interactable.
class Control : public Widget, public IPointerHandler {
public:
    /// Silences every control, for the player's sound switch.
    static void SetClicksMuted(bool muted);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// It is shown and interactable, and so are all the groups that it is in.
    bool AnswersTouches() const;

    /// A control that still answers, but only to say why its action cannot go ahead yet, is drawn grey as well.
    void SetLooksReady(bool value) { looksReady = value; }
    virtual bool LooksDisabled() const { return (!interactable && greysOut) || !looksReady; }
    /// A finger came down on it and has not yet lifted.
    bool IsPressed() const { return pressed; }
    /// The scale at which it is drawn just now.
    float Squeeze() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// `pressScale` is the scale while pressed, unless the template gives another.
    explicit Control(float pressScale) : pressScale{this, "pressScale", pressScale} {}

    void OnDisable() override;
    void PlayClick() const;

private:
    Setting<bool> interactable{this, "interactable", true};
    Setting<bool> greysOut{this, "greysOut", true};
    Setting<std::string> sound{this, "sound", "button"};
    Setting<float> pressScale;
    bool looksReady = true;
    bool pressed = false;
    std::optional<double> releasedAt;
};

}  // namespace brinehold
