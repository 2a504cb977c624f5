#pragma once

#include <string>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Text;

/// The damage and the resistance of one specialty (blast, impact or pierce) that the mounted pieces add up to.
class RpsStatViewPresenter : public Script {
public:
    /// Throws for a specialty outside the three.
    void Setup(EquipmentSpecialtyType equipmentSpecialty, const std::string& damageValue,
               const std::string& resistanceValue);

private:
    Child<Node> blastStateSceneObject{this, "blastStateSceneObject"};
    Child<Text> blastStateDamageValueText{this, "blastStateDamageValueText"};
    Child<Text> blastStateResistValueText{this, "blastStateResistValueText"};
    Child<Node> impactStateSceneObject{this, "impactStateSceneObject"};
    Child<Text> impactStateDamageValueText{this, "impactStateDamageValueText"};
    Child<Text> impactStateResistValueText{this, "impactStateResistValueText"};
    Child<Node> pierceStateSceneObject{this, "pierceStateSceneObject"};
    Child<Text> pierceStateDamageValueText{this, "pierceStateDamageValueText"};
    Child<Text> pierceStateResistValueText{this, "pierceStateResistValueText"};
};

}  // namespace brinehold
