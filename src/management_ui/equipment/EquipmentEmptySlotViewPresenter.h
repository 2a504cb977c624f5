#pragma once

#include "management_ui/shell/HandlerSet.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;

/// A free place for a gun, a piece of armour or the figurehead. Nothing listens to it yet, so a tap does nothing.
class EquipmentEmptySlotViewPresenter : public Script {
public:
    void AddSelectHandler(const void* owner, std::string name,
                          Action<Handle<EquipmentEmptySlotViewPresenter>> handler) {
        onSelect.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveSelectHandler(const void* owner, const std::string& name) { onSelect.Remove(owner, name); }
    void OnSelect() { onSelect.Invoke(Handle<EquipmentEmptySlotViewPresenter>(this)); }

private:
    void Awake() override;

    Child<Button> selectButton{this, "selectButton"};
    HandlerSet<Handle<EquipmentEmptySlotViewPresenter>> onSelect;
};

}  // namespace brinehold
