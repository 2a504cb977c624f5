#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class Text;

/// An object's name and what it is good for.
class ObjectDescriptionHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Child<Text> title{this, "title"};
    Child<Text> description{this, "description"};
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
