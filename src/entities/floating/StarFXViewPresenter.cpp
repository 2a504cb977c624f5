/*
 * Fills the star's label and sets a fixed local turn and offset, replacing any earlier ones.
 */
#include "entities/floating/StarFXViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(StarFXViewPresenter);

void StarFXViewPresenter::Setup(const std::string& text) {
    starValueLabel->SetText(text);
    GetNode().SetLocalEulerAngles({0, 0, -90});
    GetNode().SetLocalPosition({100, 0, 0});
}

}  // namespace brinehold
