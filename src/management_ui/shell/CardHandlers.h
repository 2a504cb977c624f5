#pragma once

#include <string>
#include <utility>

#include "management_ui/shell/HandlerSet.h"
#include "platform/core/Handle.h"

namespace brinehold {

/// What a card of the ship's management tells the tab that shows it when its mount or unmount button is pressed. The
/// crew, equipment and figurehead cards all offer it; the tab adds and removes its handlers under a name.
template <class Card>
class MountHandlers {
public:
    using Handler = Action<Handle<Card>>;

    void AddEquipHandler(const void* owner, std::string name, Handler handler) {
        onEquip.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveEquipHandler(const void* owner, const std::string& name) { onEquip.Remove(owner, name); }
    void AddUnequipHandler(const void* owner, std::string name, Handler handler) {
        onUnequip.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveUnequipHandler(const void* owner, const std::string& name) { onUnequip.Remove(owner, name); }

protected:
    HandlerSet<Handle<Card>> onEquip;
    HandlerSet<Handle<Card>> onUnequip;
};

/// The same for the info button of the crew and equipment cards, which opens the piece's own panel.
template <class Card>
class InfoHandlers {
public:
    void AddInfoHandler(const void* owner, std::string name, Action<Handle<Card>> handler) {
        onInfo.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveInfoHandler(const void* owner, const std::string& name) { onInfo.Remove(owner, name); }

protected:
    HandlerSet<Handle<Card>> onInfo;
};

}  // namespace brinehold
