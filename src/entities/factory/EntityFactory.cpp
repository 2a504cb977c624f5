#include "entities/factory/EntityFactory.h"

#include <algorithm>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/ObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/Contexts.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryPool.h"
#include "entities/factory/FactorySteps.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {
namespace {

/// An address rather than an asset id, so that it is found whatever is wrong with the asset manifest.
constexpr char StandInTemplatePath[] = "entities/template_missing";

}  // namespace

EntityFactory::EntityFactory() {
    Contexts::sharedInstance().game.OnEntityWillBeDestroyed.Add(
        this, [this](const Ref<GameEntity>& entity) { CleanupEntity(entity); });
}

void EntityFactory::CreateEntityView(const Ref<GameEntity>& entity, const std::string& templatePath) {
    // Expects a path that is already resolved, not a template id; `TemplatePath` turns one into
    // the other.
    entity->AddView(FactorySteps::StandardView(FactoryPool::GetPooled(templatePath)));
}

std::string EntityFactory::TemplatePath(const std::string& templateId) {
    std::string path = dataProvider->GetAssetPath(templateId);
    // Callers get a path that is never empty, so they can ask the pool for a view without a check
    // of their own.
    if (path.empty()) {
        ReportMissingRow("view template", templateId);
        return StandInTemplatePath;
    }
    return path;
}

Ref<GameEntity> EntityFactory::CreateObject(const ObjectData& record, std::uint64_t uniqueId, int level) {
    const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
    entity->AddObjectData({.objectId = record.objectId, .typeId = record.typeId, .uniqueId = uniqueId, .level = level});
    entity->AddResource({.path = dataProvider->GetAssetPath(record.viewTemplate)});
    return entity;
}

Ref<GameEntity> EntityFactory::CreateShownEntity(const std::string& templateId) {
    const std::string path = TemplatePath(templateId);
    const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
    entity->AddResource({.path = path});
    CreateEntityView(entity, path);
    return entity;
}

void EntityFactory::AddObjectHUD(GameEntity& entity, const ObjectData& record) {
    // Goes from the particular to the general, and the first hit wins: HUDs set for the object's
    // own id hide those set for its type, and these hide those of its template. With no hit the
    // entity gets no HUD component.
    for (const std::string* id : {&record.objectId, &record.typeId, &record.viewTemplate}) {
        if (const Ref<SceneObjectHUDData> huds = dataProvider->GetSceneObjectHUDData(*id)) {
            entity.AddObjectHUD({.HudsData = huds, .CanShowSelected = true});
            return;
        }
    }
}

void EntityFactory::ShowIcon(GameEntity& entity, const std::string& icon) {
    // An entity without a picture is left as it is.
    if (const Handle<SpriteRenderer> picture = FactorySteps::Picture(entity)) {
        picture->sprite = atlasService->GetSprite(icon);
    }
}

bool EntityFactory::IsMinimapNavigator(const std::string& typeId) {
    return std::ranges::any_of(dataProvider->GetGameConfig()->miniMapNavigators,
                               [&](const auto& navigator) { return navigator.first == typeId; });
}

Ref<LevelDetailsData> EntityFactory::CurrentLevel() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // Null while there is no player data, so callers must check the result before they read the
    // level.
    return player ? dataProvider->GetLevelDetailsData(player->currentLevelId) : nullptr;
}

}  // namespace brinehold
