#include "island_hud/hints/HintsHudPresenter.h"

#include <vector>

#include "app/base/Constants.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/MessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "entities/cameras/CameraService.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/TextTypingCarouselView.h"

namespace brinehold {

REGISTER_SCRIPT(HintsHudPresenter);

void HintsHudPresenter::Awake() {
    carouselView->Init(services.AsRef());
    closeButton->onClick.Add(this, [this] { OnCloseClicked(); });
    content->SetActive(false);
    canvas->SetActive(false);
    // The scene stands before the game data has loaded, and again through every reload.
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    Localization::LanguageChanged().Add(this, [this] {
        if (started) {
            SetHint();
        }
    });
}

void HintsHudPresenter::Receive(const std::string& eventId) {
    if (eventId != Constants::EVENT_START_GAME_COMPLETED) {
        return;
    }
    if (!started) {
        services->MessageBrokerService().Subscribe(this, &HintsHudPresenter::OnHintsTutorialEvent);
    }
    started = true;
    SetHint();
}

void HintsHudPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    if (started) {
        services->MessageBrokerService().UnsubscribeAll(this);
    }
}

void HintsHudPresenter::LateUpdate() {
    const bool shown = started && enabledByTutorial && IsIslandCameraFilming();
    if (canvas->GetNode().ActiveSelf() != shown) {
        canvas->SetActive(shown);
    }
}

bool HintsHudPresenter::IsIslandCameraFilming() {
    const Handle<Camera>& island = cameraService->IsometricCamera;
    return island && island->IsActiveAndEnabled() && cameraService->activeCamera() == island;
}

void HintsHudPresenter::SetHint() {
    const std::vector<std::string> hintIds = dataProvider->PirateLevelDataProvider().CurrentPirateLevelInfo().HintIds;
    if (hintIds.empty()) {
        content->SetActive(false);
        return;
    }
    if (hintsIndex >= static_cast<int>(hintIds.size())) {
        hintsIndex = 0;
    }
    const std::string& hintId = hintIds.at(hintsIndex);
    if (hintId.empty()) {
        content->SetActive(false);
        return;
    }
    const std::string text = Localization::Translate("Hint/" + hintId);
    // Measure the whole hint first, so that the bubble keeps its size while the letters come.
    label->SetText(text);
    label->GetRect().SetHeight(label->PreferredHeight());
    label->SetText("");
    carouselView->SetText(text)->OnComplete(this, [this] { SetHint(); });
    hintsIndex = (hintsIndex + 1) % static_cast<int>(hintIds.size());
    content->SetActive(true);
}

void HintsHudPresenter::OnCloseClicked() {
    content->SetActive(false);
}

void HintsHudPresenter::OnHintsTutorialEvent(const HintsTutorialEvent& eventData) {
    enabledByTutorial = eventData.IsEnabled;
}

}  // namespace brinehold
