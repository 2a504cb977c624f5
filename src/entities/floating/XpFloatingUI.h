#pragma once

#include "entities/floating/FloatingUI.h"

namespace brinehold {

class Text;

/// A flying amount of experience.
class XpFloatingUI : public FloatingUI {
public:
    virtual void SetXpText(int value);

protected:
    Child<Text> text{this, "text"};
};

/// A bare amount that rests where it was won before it flies. The rest is part of the duration.
class ShipXpFloatingUI : public XpFloatingUI {
public:
    using XpFloatingUI::Move;
    void Move(Vector3 fromPos, GUIService& guiService, const std::string& panelId, const std::string& viewID,
              float duration, Action<> onComplete = {}) override;
    void SetXpText(int value) override;

private:
    Setting<float> idleTime{this, "idleTime"};
};

}  // namespace brinehold
