#pragma once

#include "management_ui/shell/HandlerSet.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;

/// How a tab button of the ship's management looks: the tab shown, another one, or one that the ship cannot use yet.
enum class ManagementTabSelectedState { active = 0, inactive = 1, locked = 2 };

/// One tab button of the ship's management screen. Only a tab that is not shown can be pressed.
class ManagementPanelTabViewPresenter : public Script {
public:
    void Setup(ManagementTabSelectedState state);
    ManagementTabSelectedState CurrentState() const { return currentState; }

    void AddSelectHandler(const void* owner, std::string name, Action<> handler) {
        onSelect.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveSelectHandler(const void* owner, const std::string& name) { onSelect.Remove(owner, name); }

private:
    void Awake() override;

    Child<Button> selectButton{this, "selectButton"};
    Child<Node> activeTabStateSceneObject{this, "activeTabStateSceneObject"};
    Child<Node> inactiveTabStateSceneObject{this, "inactiveTabStateSceneObject"};
    Child<Node> lockedTabStateSceneObject{this, "lockedTabStateSceneObject"};
    HandlerSet<> onSelect;
    ManagementTabSelectedState currentState = ManagementTabSelectedState::inactive;
};

}  // namespace brinehold
