#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class CommandSystem;
class DataBindingService;
class DataProviderSystem;
class GUIService;
class TutorialService;
struct DialogData;

/// Plays the conversations of the story. Each line appears word by word; a tap shows the rest of it, and the next tap
/// moves on.
class DialogSystem : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    /// Replaces a conversation that is running.
    void StartDialog(const std::string& id);
    void ToggleInteractable(bool value) { interactable = value; }
    void CloseDialogPanel();
    /// None when nobody speaks.
    Ref<DialogData> currentDialog() const;
    bool hasCompletedDialog() const { return index >= dialogDatas.size(); }

    void OnRefresh() override { OnAppear(); }
    void OnAppear() override;
    void OnDisappear() override {}
    void OnTearDown() override {}

private:
    void DisplayCurrentIdexedDialog();
    void UpdateText();
    void MoveToNextDialog();

    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<CommandSystem> commandSystem;
    Injected<DataBindingService> dataBinding;
    Injected<TutorialService> tutorialService;

    std::vector<Ref<DialogData>> dialogDatas;
    std::size_t index = 0;
    int startedDialogs = 0;
    /// The seconds until the whole line shows.
    float dialogSpamDelay = 0;
    bool interactable = false;
};

}  // namespace brinehold
