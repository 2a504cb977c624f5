/*
 * Widens the stored red, green and blue of two rarities with an alpha of 1.
 */
#include "data/records/config/GameConfig.h"

namespace brinehold {

Color GameConfig::CommonColor() const {
    return {commonColor.x, commonColor.y, commonColor.z, 1};
}

Color GameConfig::PremiumColor() const {
    return {premiumColor.x, premiumColor.y, premiumColor.z, 1};
}

}  // namespace brinehold
