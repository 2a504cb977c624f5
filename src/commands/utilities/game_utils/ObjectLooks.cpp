/*
 * Decides how objects look and read: the state a chest shows, the details on an order list, the
 * text of descriptions, rarity colours and names, hit text templates, growing colliders and pooled
 * nodes. Values flow one way, from data records and entity components into views, colliders or
 * returned text. The functions do not depend on being called in any order, but several expect the
 * entity to carry the component they read.
 */
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/components/PhysicsComponents.h"
#include "entities/factory/FactoryPool.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/inject/Injected.h"
#include "platform/physics/Collider.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

namespace {

// The timer is tested for first because its enabled flag can be read only when the component
// exists. A chest with no timer counts as ready, one with a stopped timer as idle.
const char* TimedChestState(const GameEntity& chest) {
    if (!chest.hasTimedCommand()) {
        return "ready";
    }
    return chest.timedCommand().enabled ? "inProgress" : "idle";
}

void FillIn(std::string& text, std::string_view placeholder, int value) {
    text = Strings::Replace(text, placeholder, std::to_string(value));
}

void FillInShipRepair(std::string& text, const GridObjectData& object) {
    // The amount comes from the command that a tap on the object runs. Without such a command the
    // mismatch is reported and the placeholder stays in the text.
    if (const Ref<CommandData> repair = Injected<DataProviderSystem>()->GetCommandData(object.onTapCommand)) {
        FillIn(text, Constants::TEXT_SHIP_REPAIR_VALUE, repair->count);
        return;
    }
    ErrorReporting::RecordException("[Utils] String replacement error.",
                                    "Object ID: " + object.objectId +
                                        " has an escape value but no command data to match (" + object.onTapCommand +
                                        ")");
}

// Grows one measure of a capsule from 0 to the given size in unscaled time. Passing the setter as
// a member pointer lets the same code drive both radius and height.
void Regrow(const Handle<CapsuleCollider>& capsule, void (CapsuleCollider::*set)(float), float size, float duration) {
    const auto apply = [capsule, set](float value) { (*capsule.*set)(value); };
    Tweens::Value(capsule.GetOwner(), 0, size, duration, apply).SetUnscaled();
    // Sets 0 at once, so the capsule does not keep its full size until the tween first calls back.
    apply(0);
}

}  // namespace

void GameUtils::SetChestState(const Ref<GridObjectData>& objectDataA, const Ref<GameEntity>& entity) {
    if (!entity->hasView()) {
        return;
    }
    // Objects of a type other than the three tested below keep the state they have.
    const std::string& typeId = objectDataA->typeId;
    if (typeId == Constants::GRID_OBJECT_CHEST_TYPE_ID) {
        entity->view().viewSceneComponent->SetState(TimedChestState(*entity));
    } else if (typeId == Constants::GRID_OBJECT_PREMIUM_CHEST_TYPE_ID ||
               typeId == Constants::GRID_OBJECT_PREMIUM_CHEST_ISLAND_TYPE_ID) {
        // A premium chest with no unlock command has nothing left to buy, so it shows as ready.
        entity->view().viewSceneComponent->SetState(objectDataA->onPremiumUnlockCommand.empty() ? "ready" : "idle");
    }
}

void GameUtils::UpdateGridObjectOrderListVisualDetails(const Ref<GameEntity>& orderEntity) {
    // The fill is a fraction, while the ids of the details carry whole percentages, hence the
    // factor of 100.
    const float percentFull = orderEntity->orderList().GetFillPercentage() * 100;
    for (const auto& entry : orderEntity->view().viewSceneComponent->trMap) {
        if (entry->id->starts_with(Constants::ORDER_LIST_PROGRESSION_DETAIL_PREFIX)) {
            // The number must follow the prefix directly and ends at the next underscore: a
            // remainder of "50_left" gives 50. A fill of 0.5 becomes 50 and shows that detail,
            // since the limit itself counts. Details with lower numbers stay on as well, so they
            // add up as the list fills.
            const int threshold = Numbers::ParseInt(
                Strings::Split(
                    entry->id->substr(std::string_view(Constants::ORDER_LIST_PROGRESSION_DETAIL_PREFIX).size()), '_')
                    .at(0));
            entry->pivot->SetActive(percentFull >= static_cast<float>(threshold));
        }
    }
}

std::string GameUtils::UpdateGridObjectDescriptionText(const Ref<GridObjectData>& gridObjectData,
                                                       std::string descriptionString) {
    // An empty text is logged and handed back empty, before any placeholder is looked for.
    if (descriptionString.empty()) {
        ErrorReporting::RecordLog("Null or empty description for " + gridObjectData->objectId);
        return descriptionString;
    }
    FillIn(descriptionString, Constants::TEXT_UNIT_VALUE, LevelToOrderValue(gridObjectData->level));
    FillIn(descriptionString, Constants::TEXT_HARD_CURRENCY_VALUE, gridObjectData->hardCurrencyPrice);
    FillIn(descriptionString, Constants::TEXT_SOFT_CURRENCY_VALUE, gridObjectData->softCurrencyPrice);
    FillIn(descriptionString, Constants::TEXT_LAND_HEALER_VALUE, gridObjectData->containerStorage);
    // Only a text that shows the repair value needs the command, so other objects neither look it
    // up nor report an error for lacking one.
    if (Strings::Contains(descriptionString, Constants::TEXT_SHIP_REPAIR_VALUE)) {
        FillInShipRepair(descriptionString, *gridObjectData);
    }
    return descriptionString;
}

Color GameUtils::GetColourForRarity(const Ref<GameConfig>& gameConfig, RarityType rarity) {
    for (const auto& [colouredRarity, colour] : gameConfig->rarityColor) {
        if (colouredRarity == rarity) {
            // The first entry for the rarity decides. If its colour cannot be parsed the result is
            // white, the same as for a rarity that is not listed.
            return Color::TryParse(colour).value_or(Color::White);
        }
    }
    return Color::White;
}

std::string GameUtils::RarityName(RarityType rarity) {
    // The key is the enum name in capitals, so a value named Rare would be looked up as
    // "General/RARE".
    return Localization::Translate("General/" + Strings::ToUpper(EnumName(rarity)));
}

std::string GameUtils::GetFloatingTextTemplateId(const Ref<EquipmentData>& equipmentData) {
    switch (equipmentData->specialty) {
        case EquipmentSpecialtyType::Pierce:
            return Constants::DB_KEY_HIT_FLOATING_TEXT_PIERCE_VFX;
        case EquipmentSpecialtyType::Blast:
            return Constants::DB_KEY_HIT_FLOATING_TEXT_BLAST_VFX;
        case EquipmentSpecialtyType::Impact:
            return Constants::DB_KEY_HIT_FLOATING_TEXT_IMPACT_VFX;
        default:
            // Equipment of another specialty is an error by the caller, not a case with a default
            // text.
            throw ArgumentError("The specialty of " + equipmentData->id + " has no hit text");
    }
}

void GameUtils::IncreaseCapsuleColliderSize(const Ref<GameEntity>& entity, float duration) {
    // Expects the capsules at full size, because the size found here is the size they grow back
    // to. Colliders of other shapes are left alone.
    for (const Handle<Collider>& collider : entity->colliders().colliders) {
        if (const Handle<CapsuleCollider> capsule = HandleCast<CapsuleCollider>(collider)) {
            // Each measure has to be read before its own Regrow call, which sets it to 0 straight
            // away; read afterwards, it would grow from 0 to 0.
            const float height = capsule->Height();
            Regrow(capsule, &CapsuleCollider::SetRadius, capsule->Radius(), duration);
            Regrow(capsule, &CapsuleCollider::SetHeight, height, duration);
        }
    }
}

Handle<Node> GameUtils::CreateComponent(DataProviderSystem& dataProviderSystem, const std::string& componentId,
                                        const Handle<Node>& parent) {
    const Handle<Node> component = FactoryPool::GetPooled(dataProviderSystem.GetAssetPath(componentId));
    // Without a parent the node stays wherever the pool keeps it.
    if (parent) {
        component->SetParent(parent);
    }
    // A pooled node may still carry the placing of its last use. Local values count from the
    // parent, so they are reset only after the parent is set.
    component->SetLocalPosition(Vector3::Zero);
    component->SetLocalScale(Vector3::One);
    component->SetAsLastSibling();
    return component;
}

}  // namespace brinehold
