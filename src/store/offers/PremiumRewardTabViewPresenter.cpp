#include "store/offers/PremiumRewardTabViewPresenter.h"

#include "data/records/island/GridObjectData.h"
#include "platform/core/Format.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumRewardTabViewPresenter);

void PremiumRewardTabViewPresenter::Setup(const Ref<GridObjectData>& object, int quantity) {
    objectData = object;
    Setup(object ? object->icon : std::string(), quantity);
}

void PremiumRewardTabViewPresenter::Setup(const std::string& iconName, int quantity) {
    objectIcon->SetSpriteNamed(iconName);
    objectQuantity->SetText(Format("X{0}", quantity));
}

}  // namespace brinehold
