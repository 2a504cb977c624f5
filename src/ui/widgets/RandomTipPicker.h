#pragma once

#include <string>

#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

/// Shows one of its tips, `<tip text="Loading/TipMerge" sprite="icon_star"/>`, each time it is shown.
class RandomTipPicker : public Script {
    struct TipMap : FieldOwner {
        /// A term, or the words themselves.
        Setting<std::string> text{this, "text"};
        Setting<std::string> sprite{this, "sprite"};
    };

    void OnEnable() override;

    Child<Image> tipImage{this, "tipImage"};
    Child<Text> tipTextBox{this, "tipTextBox"};
    Entries<TipMap> tips{this, "tip"};
};

}  // namespace brinehold
