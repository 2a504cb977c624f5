/*
 * Puts a tracking script into the scene and answers from it once it has reported that it is ready.
 * `Init` comes first, and `ReadyScript` throws until the script is initialised. `Destroy` removes
 * the node and clears the handle, so `Init` can run again.
 */
#include "compliance/core/AppTrackingTransparencyController.h"

#include "platform/core/Errors.h"

namespace brinehold {

void EmptyAppTrackingTransparencyScript::Start() {
    // The flag is set before the event, so that a callback can already query the controller.
    IsInitialized = true;
    OnInitialized.Raise();
}

void AppTrackingTransparencyController::Init(Action<> callback) {
    if (script) {
        return;
    }
    script = Node::Create("AppTrackingTransparency")->AddScript<EmptyAppTrackingTransparencyScript>();
    script->OnInitialized.Add(this, [this, callback = std::move(callback)] {
        script->OnInitialized.Remove(this);
        Invoke(callback);
    });
}

void AppTrackingTransparencyController::Destroy() {
    if (script) {
        script->GetNode().Destroy();
    }
    script = {};
}

const IAppTrackingTransparencyScript& AppTrackingTransparencyController::ReadyScript() const {
    if (!script || !script->IsInitialized) {
        throw InvalidOperationError(
            "Must initialize controller first using Init(callback) method. Wait for initialization callback to ensure "
            "the controller is ready");
    }
    return *script;
}

}  // namespace brinehold
