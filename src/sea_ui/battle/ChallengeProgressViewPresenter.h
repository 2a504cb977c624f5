#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class Image;
class Text;

/// One timed challenge of a stronghold battle: "win within so many seconds", which turns to the fail colour once the
/// time has run past it and shows a tick when it was met by a win.
class ChallengeProgressViewPresenter : public Script {
public:
    void Setup(int seconds, bool isCompleted, float timeElapsed, bool isWon);

private:
    Child<Node> completedState{this, "completedState"};
    Child<Text> text{this, "text"};
    Child<Image> icon{this, "icon"};
    Setting<Color> normalColor{this, "normalColor", Color::White};
    Setting<Color> failColor{this, "failColor", Color{0.9F, 0.3F, 0.25F, 1}};
};

}  // namespace brinehold
