#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/utilities/DistinctItems.h"
#include "data/records/enums/RarityType.h"
#include "platform/core/Action.h"
#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class Camera;
class DataProviderSystem;
class GUIService;
class GameEntity;
class GridService;
class Node;
class RectTransform;
class Routine;
class SceneSystem;
struct AIShipComponent;
struct CrewMemberData;
struct EquipmentData;
struct GameConfig;
struct GridObjectData;
struct NamingConfig;
struct OrderListData;

/// Helpers that commands, rules and screens share. The bodies are in "game_utils/", one file for each topic.
class GameUtils {
public:
    static constexpr std::int64_t DAY_IN_MILLISECONDS = 86'400'000;

    // Order values. They go by the merge mode in force when each was first asked for.

    /// What an object of that tier is worth in objects of tier 0.
    static int LevelToOrderValue(int level);
    /// The highest tier that the value pays for.
    static int OrderValueToLevel(int orderValue);

    // Prices in gems.

    /// Whole minutes count, and the price is at least 1. A multiplier that is not positive counts as 1.
    static int ConvertToHardCurrency(const Ref<GameConfig>& gameConfig, TimeSpan time, float multiplier);
    static int ConvertToHardCurrency(const Ref<GameConfig>& gameConfig, float minutes);
    /// Both fall with the time left. An object without a timer costs nothing.
    static int GetHCSpeedUpCost(const Ref<GameEntity>& entity, const Ref<GridObjectData>& gridObjectData);
    static int GetHCSpeedUpCost(const Ref<GameEntity>& entity, const Ref<OrderListData>& orderListData);
    static int GetHCCostForSC(int scCost, float HCtoSC);

    // Type ids.

    static bool IsResource(std::string_view typeId);
    static bool IsRawResource(std::string_view typeId);
    static bool IsRawHarvestedResource(std::string_view typeId);
    static bool IsResourceGenerator(std::string_view typeId);
    /// Any of the three above.
    static bool IsResourceContainer(std::string_view typeId);
    static bool IsTypeSeed(std::string_view typeId);
    static bool IsTypeSeedGenerator(std::string_view typeId);
    /// Of a cell's type.
    static bool IsOnShip(std::string_view typeId);
    /// "big" or "small".
    static std::string GetSeedGeneratorType(std::string_view objectId);

    // Making up crew members and ships.

    static int GetCrewMemberAge();
    static std::string GenerateCrewMemberDescription(const Ref<NamingConfig>& namingConfig);
    static std::string GenerateCrewMemberMaleName(const Ref<NamingConfig>& namingConfig);
    static std::string GenerateCrewMemberFemaleName(const Ref<NamingConfig>& namingConfig);
    static std::string GenerateShipName(const Ref<NamingConfig>& namingConfig);
    /// Draws one skill from each of the member's pools, and never two of one type.
    static std::vector<std::string> BuildSkillsFromPool(const Ref<CrewMemberData>& crewMemberData);

    // Drawing order and layers. These reach hidden descendants too.

    /// Also numbers the renderers from 0, in hierarchy order. Particles are left alone.
    static void SetSortingLayer(const Ref<GameEntity>& entity, std::string_view layerName);
    static void SetSortingLayer(const Handle<Node>& sceneObject, std::string_view layerName);
    /// These four number upwards from `sortingOrder`, passing over whatever is drawn below the grid.
    static void SetSpriteSortingOrder(const Ref<GameEntity>& entity, int sortingOrder);
    static void SetSpriteSortingOrder(const Handle<Node>& sceneObject, int sortingOrder);
    static void SetRendererSortingOrder(const Ref<GameEntity>& entity, int sortingOrder);
    static void SetRendererSortingOrder(const Handle<Node>& sceneObject, int sortingOrder);
    /// Lower for what stands further back.
    static int GetBaseSortingOrder(const Ref<GameEntity>& entity);
    static void ChangeLayer(const Handle<Node>& obj, std::string_view layerName);

    // Tiled sprites.

    static void SetMaterialTiling(const Handle<Node>& transform, Vector2 tiling, bool includeChild);
    static void SetMaterialOffset(const Handle<Node>& transform, Vector2 offset, bool includeChild);
    /// An offset that passes a whole repeat starts again from 0.
    static void AddOffsetMaterial(const Handle<Node>& transform, Vector2 amount, bool includeChild);

    // Flashes. The flasher systems fade them over `flashLerpLength` seconds.

    static void Flash2D(const Ref<GameEntity>& entity, float flashLerpLength);
    static void FlashUI(const Handle<Node>& parent, float flashLerpLength);
    static void FlashUI(const std::string& panelId, const std::string& viewId, GUIService& guiService,
                        float flashLerpLength);

    // How objects look and read.

    /// Shows a chest as shut, opening or ready. Other objects stay as they are.
    static void SetChestState(const Ref<GridObjectData>& objectDataA, const Ref<GameEntity>& entity);
    /// Shows the view's entries "order_list_N" once the order is N per cent full.
    static void UpdateGridObjectOrderListVisualDetails(const Ref<GameEntity>& orderEntity);
    /// Fills in the object's figures for placeholders such as "@unit_value".
    static std::string UpdateGridObjectDescriptionText(const Ref<GridObjectData>& gridObjectData,
                                                       std::string descriptionString);
    /// White for a rarity without a colour.
    static Color GetColourForRarity(const Ref<GameConfig>& gameConfig, RarityType rarity);
    /// The rarity as the player reads it, such as "Uncommon".
    static std::string RarityName(RarityType rarity);
    /// The effect that shows the damage of this weapon.
    static std::string GetFloatingTextTemplateId(const Ref<EquipmentData>& equipmentData);
    /// Shrinks the capsules to nothing and lets them grow back, so that a new ship eases its neighbours aside.
    static void IncreaseCapsuleColliderSize(const Ref<GameEntity>& entity, float duration);
    /// A pooled copy of an asset, as the last child of `parent`.
    static Handle<Node> CreateComponent(DataProviderSystem& dataProviderSystem, const std::string& componentId,
                                        const Handle<Node>& parent);
    /// Hands every view of the list back to its pool, by deactivating it once `before` has run on it, and empties the
    /// list. A view destroyed meanwhile is skipped.
    template <class Views, class Before>
    static void ReleaseComponents(Views& views, Before&& before) {
        for (const auto& view : std::exchange(views, {})) {
            if (view) {
                before(view);
                view->SetActive(false);
            }
        }
    }
    template <class Views>
    static void ReleaseComponents(Views& views) {
        ReleaseComponents(views, [](const auto& /*view*/) {});
    }

    // What lies under a point of the screen.

    static Handle<Node> GetInputTarget(Vector2 screenPos, const Handle<Camera>& camera);
    static Ref<GameEntity> GetInputTarget(Vector2 screenPos, SceneSystem& sceneSystem, const Handle<Camera>& camera);
    /// The point of the ground; the origin when the camera looks past it.
    static Vector3 GetPlaneTouchPos(Vector2 screenPos, const Handle<Camera>& camera);
    /// What was hit, or else what stands on the cell there. With `forceOnGrid`, a hit that is no grid object, such as
    /// a worker, counts only where there is no cell.
    static Ref<GameEntity> GetInputTargetOnGrid(Vector2 screenPos, SceneSystem& sceneSystem,
                                                const Handle<Camera>& camera, GridService& gridService,
                                                bool forceOnGrid = false);

    // Timing.

    /// Calls back after `time` seconds, also across a change of level, unless `owner` has ended by then: its end
    /// cancels the call. A real-time delay of 0 calls back at once.
    static void DelayedCall(Owner owner, float time, Action<> callback, bool ignoreTimeScale = false);
    static Routine WaitForEngineSeconds(float time, Action<> callback);
    static Routine WaitForRealSeconds(float time, Action<> callback);
    /// A place in the popup queue: `baseValue` plus the milliseconds counted in days.
    static double GetTimestampPriority(double timeOffset, int baseValue = 0);

    // The device.

    /// Megabytes.
    static int GetSystemMemory();
    /// Processors times megahertz.
    static int GetProcessorRatio();
    /// Two letters, or "all" for a language that the chat does not tell apart.
    static std::string GetLanguageCode();

    // Computer-steered ships.

    /// The ship's behaviour, whatever its kind, or null.
    static AIShipComponent* GetAiShipComponent(const Ref<GameEntity>& entity);
    static void RemoveAiShipComponent(const Ref<GameEntity>& entity);

    // Geometry and lists.

    /// Holds the object's position and the ground that its shown sprites hide from the main camera.
    static Bounds CalculateObjectBounds(const Handle<Node>& baseObject);
    /// The same seen from above, with z as the rectangle's y.
    static Rect CalculateObjectRect(const Handle<Node>& baseObject);
    static int CountTransformCornersVisibleFrom(Rect viewBounds, RectTransform& rectTransform);
    static bool IsTransformFullyVisibleFrom(Rect viewBounds, RectTransform& rectTransform);

    template <class Range, class KeySelector>
    static DistinctItems<Range, KeySelector> DistinctBy(Range&& source, KeySelector keySelector) {
        return {std::forward<Range>(source), std::move(keySelector)};
    }
};

}  // namespace brinehold
