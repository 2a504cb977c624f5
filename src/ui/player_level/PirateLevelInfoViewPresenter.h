#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class IGameServices;

/// Explains pirate levels. Whoever opens it stops the game clock.
class PirateLevelInfoViewPresenter : public Script {
public:
    void Init(const Ref<IGameServices>& services) { gameServices = services; }

private:
    void Awake() override;
    void OnOk();

    Child<Button> okButton{this, "okButton"};
    Ref<IGameServices> gameServices;
};

}  // namespace brinehold
