#pragma once

#include <string>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class Node;
class UpgradeScene;
class UpgradeViewPresenter;
struct GridObjectData;

/// Replaces a building with that of the next level, which takes over its timer and its loot, and shows the result.
class UpgradeBuildingCommand : public BaseCommand {
protected:
    /// What a panel is filled from.
    struct Result {
        std::string name;
        Ref<GridObjectData> oldData;
        Ref<GridObjectData> newData;
        Action<> completion;
    };

    virtual float ScreenPadding() const = 0;
    virtual void TakeOverStock(GameEntity& /*successor*/, int /*amount*/) const {}
    virtual void PrepareView(Node& /*view*/) const {}
    virtual void FillPanel(UpgradeViewPresenter& panel, const Result& result) const = 0;

private:
    struct OldBuilding;

    void ExecuteHeadCommand(const CommandArguments& run) override;
    void ExecuteBodyCommand(const CommandArguments& run) override;

    void HandOver(const OldBuilding& old, GameEntity& successor) const;
    void ShowPanel(const Ref<UpgradeScene>& scene, const std::string& oldObjectId, const Ref<GameEntity>& successor);
};

}  // namespace brinehold
