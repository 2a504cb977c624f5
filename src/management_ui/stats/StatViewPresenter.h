#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Image;
class Text;
struct Sprite;

/// One statistic of a ship: its name, its icon and its value.
class StatViewPresenter : public Script {
public:
    void Setup(const std::string& name, const Ref<Sprite>& icon, const std::string& value);

private:
    Child<Text> boostNameText{this, "boostNameText"};
    Child<Text> boostValueText{this, "boostValueText"};
    Child<Image> boostIcon{this, "boostIcon"};
};

}  // namespace brinehold
