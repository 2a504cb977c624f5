#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class SpriteAtlasService;
struct GridObjectData;

/// The card that names and explains the object that the player has tapped.
class GridEntityInfoViewPresenter : public Script {
public:
    void SetData(const Ref<GridObjectData>& gridObjectData, const SpriteAtlasService& atlasService);

    std::string ObjectId;

private:
    Child<Text> nameText{this, "nameText"};
    Child<Text> descriptionText{this, "descriptionText"};
    Child<Image> imageIcon{this, "imageIcon"};
};

}  // namespace brinehold
