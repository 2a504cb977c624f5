#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;

/// Celebrates a new pirate level, and says what it opens.
class PirateLevelUpViewPresenter : public Script {
public:
    void SetData(int level);

private:
    Child<Text> levelText{this, "levelText"};
    Child<Text> descriptionText{this, "descriptionText"};
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
