#pragma once

#include "management_ui/shell/HandlerSet.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;

/// A free berth aboard, in the crew tab. Nothing listens to it yet, so a tap does nothing.
class CrewEmptySlotViewPresenter : public Script {
public:
    void AddSelectHandler(const void* owner, std::string name, Action<Handle<CrewEmptySlotViewPresenter>> handler) {
        onSelect.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveSelectHandler(const void* owner, const std::string& name) { onSelect.Remove(owner, name); }

private:
    void Awake() override;

    Child<Button> selectButton{this, "selectButton"};
    HandlerSet<Handle<CrewEmptySlotViewPresenter>> onSelect;
};

}  // namespace brinehold
