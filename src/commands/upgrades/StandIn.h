#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class Node;

/// The look of an entity that is being replaced, which stays on stage until its successor is revealed.
class StandIn {
public:
    StandIn() = default;
    /// Made while the entity still has its view.
    explicit StandIn(const GameEntity& entity);

    /// Puts it on the highlight layer where the entity stood, and returns its view.
    Handle<Node> Show();
    /// Gives the view back to its pool.
    void Hide();

private:
    std::string templatePath;
    Vector3 position;
    Handle<Node> ownView;
    Handle<Node> shown;
};

}  // namespace brinehold
