#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"
#include "platform/scene/animation/Tween.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollList.h"
#include "sea_ui/map/MapItemPool.h"
#include "sea_ui/map/ZoneMapCampViewPresenter.h"
#include "sea_ui/map/ZoneMapCloudViewPresenter.h"
#include "sea_ui/map/ZoneMapIslandViewPresenter.h"
#include "sea_ui/map/ZoneMapStrongholdViewPresenter.h"
#include "sea_ui/map/ZoneMapTimerViewPresenter.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class ConquestSystem;
class DataProviderSystem;
class DialogSystem;
class GameBackgroundCalculator;
class GUIService;
class IGameDataProvider;
class IGameServices;
class InvasionZoneMapPathViewPresenter;
class LevelLoaderSystem;
class LevelPersistentSystem;
class ObjectSelectorHUDSystem;
class PlayerHUDSystem;
class PvpService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class SceneSystem;
class SpriteAtlasService;
class TribesSystem;
class TutorialActionHandlerSystem;
class TutorialService;
class ZoneLevelObjectsLoaderSystem;
struct FocusZoneMapOnIslandTutorialEvent;
struct FocusZoneMapOnObjectTutorialEvent;
struct LevelDetailsData;
struct OpenIslandDetailsPanelTutorialEvent;
struct ZoneAreaUnlockedEvent;
struct RuntimeZoneObjectData;
struct ZoneEntityInfo;
struct ZoneObjectData;

/// The chart of the sea zone that the ship sails: the ship, the camp, every island and fort, a cloud over each area not
/// yet opened, and a sign for every battle, boss, rival, tribe and drifting cargo of the zone. From it the player opens
/// areas and islands, enters battles and sails back. The game stands still while it is shown.
class ZoneMapViewPresenter : public PanelPresenter {
public:
    static constexpr float MAP_PAN_TIME = 0.2f;
    static constexpr float ZONE_RESOURCE_LOOT_SCALE = 0.6f;
    static constexpr char CONQUER_FIRST_ZONE_TUTORIAL_TRIGGER[] = "conquer_first_zone_trigger";
    static constexpr char CONQUEST_DIALOG_ID[] = "dialog_conquest_static";
    static constexpr char CampKey[] = "camp";

    void OnRefresh() override;
    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override;

    /// The tutorial holds the chart still while it points at something.
    void SetScrollingState(bool unlocked);
    bool ScrollingUnlocked() const { return scrollRect->horizontal || scrollRect->vertical; }
    /// A point of the world on the chart, whose middle is the middle of the zone's map; the world's height is ignored.
    static Vector2 WorldToMapPosition(Vector3 worldPos, Vector2 uiMapSize, Vector2 worldZoneSize);
    /// The band of open sea round the chart, on each side, so that what lies at the chart's edge can be scrolled out
    /// from under the buttons that stand over the window's corners.
    static constexpr Vector2 CHART_BORDER{160, 220};
    /// The size that the chart is drawn at: the zone's map size, grown evenly until the chart and its border cover the
    /// window, so that a small zone's chart fills the screen as a large one does instead of lying on it as a little
    /// sheet.
    static Vector2 ChartSize(Vector2 uiMapSize, Vector2 window);
    /// Where the ship's picture lies from the marker's point while she is moored at an island: beside its shore, for
    /// over the island's middle she would hide it and it her.
    static constexpr Vector2 MOORED_SHIP_OFFSET{95, -40};
    /// How far inside the chart's edge the middle of the ship's marker keeps: half the marker at the top of its
    /// pulse, and the inked edge.
    static constexpr float SHIP_MARKER_MARGIN = 70;
    /// Where the marker of a ship at sea stands: on her point, but wholly on the chart, so that a ship at the edge of
    /// the zone, or one whose place is not yet known, is not drawn over the frame.
    static Vector2 ShipMarkerOnChart(Vector2 point, Vector2 uiMapSize);
    /// For areas sorted by unlock level, how many levels of locked areas lie before each cloud: -1 for an open area.
    /// The first locked area of a new level still shares the step of those before it.
    static std::vector<int> CloudSteps(const std::vector<ZoneAreaInfo>& sortedAreas);
    /// For a loot icon lying over an island, in world space: where a ray from the island's middle towards the icon
    /// leaves the island, and the icon's middle, both from the island's middle. The icon moves out by the difference
    /// of their lengths. `apart` runs from the island's anchored position to the icon's.
    struct LootPush {
        Vector2 direction;
        Vector2 edge;
        Vector2 centres;
    };
    static LootPush LootPushOffIsland(Vector2 apart, Rect island, Rect icon);
    /// Where the window's middle goes on the chart to show `target`: on it, unless that leaves `keep` (such as the
    /// camp with its name) cut by the window's edge while the least shift that shows it whole, `KEEP_INSET` inside the
    /// edge, still shows `target` at least `margin` inside the window. Each direction is weighed alone.
    static Vector2 FocusKeeping(Vector2 target, Rect keep, Vector2 window, Vector2 margin);
    static constexpr float KEEP_INSET = 24;
    /// How far inside the window a point that the chart is brought to stays when the view shifts to show the camp
    /// whole: clear of the buttons over the window's corners.
    static constexpr Vector2 FOCUS_MARGIN{360, 240};

    /// Where a note on the chart can be read: the window, a little inside its edge, and the buttons and the sea's name
    /// that stand over it, each with a little room round it. Taken once a frame. `labels` are the islands' names and
    /// the notes already placed in the frame, which a note gives way to as well.
    struct ReadableView {
        Rect area;
        std::vector<Rect> covers;
        std::vector<Rect> labels;
        /// The signs that notes stand by: a note keeps off every sign but its own.
        std::vector<Rect> signs;
    };
    const ReadableView& Readable();
    /// A note that has found its place for the frame keeps the notes placed after it off that place.
    void TakeNotePlace(Rect drawn);

    Child<ZoneMapCampViewPresenter> camp{this, "camp"};
    Child<ZoneMapTimerViewPresenter> timerRef{this, "timerRef"};
    Child<ZoneMapIslandViewPresenter> islandRef{this, "islandRef"};
    Child<ZoneMapStrongholdViewPresenter> strongholdRef{this, "strongholdRef"};
    Child<ZoneMapCloudViewPresenter> cloudRef{this, "cloudRef"};
    Child<RectTransform> invasionArrowsContainer{this, "invasionArrowsContainer"};
    Child<RectTransform> invasionConvoysContainer{this, "invasionConvoysContainer"};
    Child<RectTransform> playerShip{this, "playerShip"};
    Child<RectTransform> playerShipIcon{this, "playerShipIcon"};
    Child<RectTransform> mapContent{this, "mapContent"};
    Child<Text> title{this, "title"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> sailButton{this, "sailButton"};
    Child<Button> interrogationButton{this, "interrogationButton"};
    Child<Node> newAreaFeedback{this, "newAreaFeedback"};
    Child<ScrollList> scrollRect{this, "scrollRect"};
    Setting<float> timeFeedbackVisible{this, "timeFeedbackVisible", 2};

    std::vector<Handle<Node>> mapIcons;
    std::map<std::string, std::vector<Handle<RectTransform>>> entitiesIconsRectTransforms;
    std::map<std::string, Handle<RectTransform>> islandViewPresenters;
    std::vector<Handle<InvasionZoneMapPathViewPresenter>> InvasionZoneMapPathViewPresenters;
    bool focusedOnArea = false;
    /// The area that the chart opens on, once all that lies on the chart is placed.
    std::optional<Vector2> areaToFocus;
    Vector2 conqueredZoneScrollViewInverseOffset{-1, -1};

private:
    void Awake() override;
    void OnClose();
    void OnSail();
    void OnHelp();

    void MapCleanUp();
    /// Hides what the last layout placed and forgets it; the items go back to their pools.
    void ReleaseLayout();
    /// The unique id of a stronghold of the zone: the last saved one with that id, or else the live one.
    std::uint64_t StrongholdUniqueId(const std::string& zoneId, const std::string& objectId);
    void ShowMapIcons();
    void ShowClouds(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize);
    void ShowPlayerAndIslandIcons(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize);
    void ShowEntitiesIcons(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize);
    void ShowEntityIcon(const std::string& zoneId, const ZoneEntityInfo& info, Vector2 position);
    /// Fills a sign with what its kind shows: a rival's card, a boss, or a battle; invasion gates and rivals go on top.
    void SetUpIconOfItsType(const Handle<Node>& icon, const ZoneObjectData& record, const ZoneEntityInfo& info);
    /// A travelling tribe's sign moves among the convoys, with an arrow from the island it heads for.
    void LeadConvoy(const Handle<Node>& icon, const Ref<RuntimeZoneObjectData>& saved, Vector2 position,
                    const std::string& zoneId);
    void ShowConqueredZones(const std::string& zoneId, Vector2 mapSize, Vector2 worldSize);
    void PushOffIslands(RectTransform& icon);
    /// Brings a point of the chart to the middle of the window, or near it where the middle would cut the camp.
    void FocusOnRectTransform(Vector2 mapPosition, bool tween);
    /// The camp's picture and name on the chart, in its coordinates; empty while the zone shows no camp.
    Rect CampOnChart();
    Handle<Node> Content() const;
    /// The size of the current zone's chart in this window.
    Vector2 CurrentChartSize();
    Ref<LevelDetailsData> CurrentLevel();

    void OnFocusOnIsland(const FocusZoneMapOnIslandTutorialEvent& message);
    void OnFocusOnObject(const FocusZoneMapOnObjectTutorialEvent& message);
    void OnOpenIslandDetails(const OpenIslandDetailsPanelTutorialEvent& message);
    void OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent& message);
    Routine ShowNewAreaFeedback();

    MapItemPool<ZoneMapIslandViewPresenter> islandPool;
    MapItemPool<ZoneMapStrongholdViewPresenter> strongholdPool;
    MapItemPool<ZoneMapCloudViewPresenter> cloudPool;
    MapItemPool<ZoneMapTimerViewPresenter> timerPool;
    Tween pan;
    ReadableView readable;
    int readableFrame = -1;

    Injected<TutorialActionHandlerSystem> tutorialActionHandlerSystem;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<GameBackgroundCalculator> gameBackgroundCalculator;
    Injected<TutorialService> tutorialService;
    Injected<DialogSystem> dialogSystem;
    Injected<LevelPersistentSystem> levelPersistent;
    Injected<LevelLoaderSystem> levelLoader;
    Injected<PlayerHUDSystem> playerHudSystem;
    Injected<SpriteAtlasService> atlasService;
    Injected<IGameDataProvider> dataProvider;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TribesSystem> tribesSystem;
    Injected<IGameServices> services;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
    Injected<SceneSystem> sceneSystem;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<ConquestSystem> conquestSystem;
};

}  // namespace brinehold
