#include "commands/upgrades/UpgradeBuildingCommand.h"

#include <any>
#include <optional>

#include "app/base/constants/ScreenIds.h"
#include "commands/dispatch/BaseCommand.h"
#include "commands/upgrades/ReplacedObject.h"
#include "commands/upgrades/UpgradeScene.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

// Snapshot that the head leaves in `run.remembered` for the body. An empty optional means that the
// old building lacked that component, and `HandOver` then leaves the successor's own value alone.
struct UpgradeBuildingCommand::OldBuilding {
    ReplacedObject object;
    std::optional<TimedCommandComponent> timer;
    std::optional<LootHolderComponent> loot;
    std::optional<int> stock;
};

void UpgradeBuildingCommand::ExecuteHeadCommand(const CommandArguments& run) {
    if (const Ref<GameEntity>& trigger = run.trigger; trigger && trigger->hasGrid()) {
        run.remembered = MakeRef<OldBuilding>(OldBuilding{
            .object = ReplacedObject(trigger),
            .timer = trigger->hasTimedCommand() ? std::optional(trigger->timedCommand()) : std::nullopt,
            .loot = trigger->hasLootHolder() ? std::optional(trigger->lootHolder()) : std::nullopt,
            .stock =
                trigger->hasObjectContainer() ? std::optional(trigger->objectContainer().currentAmount) : std::nullopt,
        });
    }
    BaseCommand::ExecuteHeadCommand(run);
}

void UpgradeBuildingCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (run.commandData->output.empty() || !run.remembered.has_value()) {
        return;
    }
    const auto old = std::any_cast<Ref<OldBuilding>>(run.remembered);
    const auto scene = MakeRef<UpgradeScene>();
    const Handle<Node> oldView = old->object.standIn.Show();
    const Ref<GameEntity> successor = old->object.SpawnSuccessor(run, run.commandData->output);
    if (!successor) {
        old->object.PutBack();
        scene->End();
        return;
    }
    HandOver(*old, *successor);
    scene->CloseGUI();
    scene->Frame(oldView, ScreenPadding(), Constants::UPGRADE_PANEL_CAMERA_SETTINGS_ID);
    successor->viewObject()->SetActive(false);
    scene->After(scene->settings->panelShowDelay, [this, scene, old, successor] {
        old->object.standIn.Hide();
        ShowPanel(scene, old->object.objectId, successor);
    });
}

void UpgradeBuildingCommand::HandOver(const OldBuilding& old, GameEntity& successor) const {
    // A remaining time of 0 is passed on, one of -1 is not. The successor needs a timer of its own
    // to receive it.
    if (old.timer && old.timer->remainingTime > -1 && successor.hasTimedCommand()) {
        successor.timedCommand().remainingTime = old.timer->remainingTime;
        successor.timedCommand().enabled = old.timer->enabled;
    }
    if (old.stock) {
        TakeOverStock(successor, *old.stock);
    }
    if (old.loot) {
        successor.ReplaceLootHolder(*old.loot);
    }
}

void UpgradeBuildingCommand::ShowPanel(const Ref<UpgradeScene>& scene, const std::string& oldObjectId,
                                       const Ref<GameEntity>& successor) {
    const auto complete = [scene, successor] {
        UpgradeScene::Unhighlight(successor);
        scene->End();
    };
    // The successor may have been disabled during the delay. The panel is then skipped and the
    // scene ends at once, or touch would stay off.
    if (!successor->isEnabled()) {
        complete();
        return;
    }
    // Done while the view is still inactive, so that its earlier state is not seen when `Reveal`
    // turns it on.
    PrepareView(*successor->viewObject());
    scene->Reveal(successor);
    const Result result{.name = Localization::Translate("GridObjects/" + successor->objectId()),
                        .oldData = dataProviderSystem->GetGridObjectData(oldObjectId),
                        .newData = dataProviderSystem->GetGridObjectData(successor->objectId()),
                        .completion = complete};
    const Handle<UpgradeViewPresenter> panel = scene->OpenUpgradePanel();
    FillPanel(*panel, result);
    scene->StandOnStage({successor}, *panel, scene->settings->positionTime);
}

}  // namespace brinehold
