#pragma once

#include <optional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"

namespace brinehold {

class CommandSystem;
class GUIService;
class PvpService;
class RuntimePlayerDataService;
class TutorialService;
struct IntRange;

/// Where the captain chooses the name that other captains see in PvP, in fleets and in the chat. A name must not be
/// blank, must fit the game's length rule and must pass the game server's check before it is kept.
class NamingPanelViewPresenter : public Script {
public:
    static constexpr char NAME_COMPLETE_TRIGGER[] = "setting_name_complete";

    /// Spaces do not make a name, though they count towards its length.
    static bool IsNameValid(const std::string& name, const std::optional<IntRange>& length);

    void OnConfirmButton();

private:
    void Awake() override;
    void OnEnable() override;
    void OnAccepted(const std::string& name);
    void OnRefused(const std::string& name);
    void OnConnectionError(const std::string& name);

    Child<InputField> nameInput{this, "nameInput"};
    Child<Button> confirmButton{this, "confirmButton"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
    Lifetime check;
};

}  // namespace brinehold
