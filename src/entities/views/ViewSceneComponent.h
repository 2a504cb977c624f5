#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class AudioService;
class DataProviderSystem;
class DatabaseService;

/// The script on the root of every entity's view. It names the view's states and pivots, shows one state at a time,
/// and picks the effects that the device can afford.
class ViewSceneComponent : public Script {
public:
    /// A state of the view, or a named point in it. Several entries may share an id, but not a node.
    struct TransformMap : FieldOwner {
        Setting<std::string> id{this, "id"};
        Child<Node> pivot{this, "pivot"};
        /// Played on entering the state.
        Setting<std::string> audioId{this, "audioId"};
    };

    /// Shows the entries with this id and hides all the others, named points included.
    void SetState(std::string_view id);
    /// The pivot of the first entry with this id, or none.
    Handle<Node> GetTransform(std::string_view id) const;
    /// The id of the first entry that is shown; empty when none is.
    std::string GetActiveState() const;

    /// Where the entity's HUDs hang: the view itself unless the template has a node of this name.
    OptionalChild<Node> HUDpivot{this, "HUDpivot"};
    /// The child that carries the view's picture.
    OptionalChild<Node> renderRoot{this, "renderRoot"};
    /// How far outside the viewport, as a fraction of it, the view still counts as visible.
    Setting<float> isVisibleAddedBoundary{this, "isVisibleAddedBoundary", 0.2f};
    Entries<TransformMap> trMap{this, "trMap"};

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ChooseQuality();
    void PlayStateAudio(const std::string& audioId);

    ChildList<Node> lowQualityFXS{this, "lowQualityFXS"};
    ChildList<Node> highQualityFXS{this, "highQualityFXS"};
    Injected<DataProviderSystem> dataProvider;
    Injected<DatabaseService> database;
    Injected<AudioService> audioService;
    std::optional<std::string> currentState;
};

}  // namespace brinehold
