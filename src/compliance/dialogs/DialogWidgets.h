#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/input/PointerHandlers.h"

namespace brinehold {

/// The ids of the links in the phrases.
namespace LegalLinks {
inline constexpr char TermsOfService[] = "tosLink";
inline constexpr char PrivacyPolicy[] = "privacyPolicyLink";
inline constexpr char OrvoPrivacyPolicy[] = "orvoPrivacyPolicyLink";
inline constexpr char LegalAds[] = "legalAds";
}  // namespace LegalLinks

/// Makes the button on its node an on/off switch.
class SwitchButton : public Script {
public:
    bool IsChecked() const { return checkedStatus; }
    void SetIsChecked(bool value);

    /// Raised for every change, also one made by code.
    Event<bool> OnToggle;

private:
    void Awake() override;

    Child<Node> backgroundOff{this, "backgroundOff"};
    Child<Node> backgroundOn{this, "backgroundOn"};
    Child<RectTransform> handle{this, "handle"};
    Setting<bool> InitiallyChecked{this, "InitiallyChecked"};
    bool checkedStatus = false;
};

/// Spins its node.
class LoadingIndicator : public Script {
    void Update() override;

    /// In degrees a second.
    Setting<float> speed{this, "speed", 200};
};

/// Turns a tap on a link of its node's text into a request to the dialogs' controller.
class TextClickHandler : public Script, public IPointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<Node> FindDialogRoot() const;

    Handle<Node> dialogRoot;
};

}  // namespace brinehold
