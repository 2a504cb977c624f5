#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class Text;

/// One line of a battle's entry screen: the chance that its loot brings a pirate of so many stars.
class SkirmishCrewDropRateViewPresenter : public Script {
public:
    void Setup(float percentage, int amountStars);

private:
    Child<Text> percentageText{this, "percentageText"};
    ChildList<Node> stars{this, "stars"};
};

}  // namespace brinehold
