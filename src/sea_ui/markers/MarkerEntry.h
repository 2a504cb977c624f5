#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class Image;
class Node;
class SceneSystem;
struct Sprite;

/// The checks that every sea marker makes before it opens its target: the ship must be within reach and not under
/// attack. A refusal says why, at the button or in the shared notice.
class MarkerEntry {
public:
    /// Answers true when the marker may open its target.
    static bool MayEnter(float distance, float range, const Handle<Node>& button, FactoryGUI& factoryGui,
                         SceneSystem& sceneSystem, GUIService& guiService);
    /// While an enemy fights the ship, opens the shared notice that says so and answers true.
    static bool RefusedUnderAttack(SceneSystem& sceneSystem, GUIService& guiService);
    /// Tells the player, where the finger is, that a place of the chart is still to be visited.
    static void SayUnvisitedAtPointer(FactoryGUI& factoryGui);
    /// A short text that rises from above the button, with the advice on what to do under it when there is some.
    static void Say(const std::string& text, const Handle<Node>& button, FactoryGUI& factoryGui,
                    const std::string& advice = {});
};

/// How a marker's button shows from afar whether the ship is within its reach. A red "Attack" beside the ship read as
/// an offer to be taken at once, and a player kept tapping it while the words said "TOO FAR": beyond its reach it
/// wears the kit's switched-off fill, and its own once she is alongside. It answers a tap either way, so that from
/// afar the tap still says why it refuses and what to do.
class ReachLook {
public:
    /// `fill` is the button's own picture.
    void Draw(Image& fill, bool withinReach);

private:
    Ref<Sprite> own;
    bool outOfReach = false;
};

}  // namespace brinehold
