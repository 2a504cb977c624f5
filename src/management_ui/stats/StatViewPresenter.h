#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Image;
class SpriteAtlasService;
class Text;
struct CrewSkillSettings;
struct Sprite;

/// One statistic of a ship: its name, its icon and its value.
class StatViewPresenter : public Script {
public:
    /// The name is the skill's term and the icon its sprite.
    void Setup(const CrewSkillSettings& crewSkillSettings, const std::string& boostValue);
    void Setup(const std::string& name, const Ref<Sprite>& icon, const std::string& value);

private:
    Child<Text> boostNameText{this, "boostNameText"};
    Child<Text> boostValueText{this, "boostValueText"};
    Child<Image> boostIcon{this, "boostIcon"};
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
