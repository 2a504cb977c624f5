#pragma once

#include <string>
#include <vector>

#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class Text;
struct EquipmentData;

/// One figure of a piece of equipment, such as its damage or its range, on a card's back or in the detail view.
class EquipmentStatViewPresenter : public Script {
public:
    using Rows = std::vector<Handle<EquipmentStatViewPresenter>>;

    void Setup(const std::string& description, const std::string& value);

    /// Adds a row for each figure of the piece at that level. The detail view also shows the speed of the shot.
    static void AddRows(Rows& rows, const Handle<Node>& container, DataProviderSystem& dataProvider,
                        const EquipmentData& equipmentData, int level, bool withBulletSpeed);
    static void AddRow(Rows& rows, const Handle<Node>& container, DataProviderSystem& dataProvider,
                       const std::string& term, const std::string& value);
    /// Hides the rows, which go back to their pool.
    static void Clear(Rows& rows);

private:
    Child<Text> statDescription{this, "statDescription"};
    Child<Text> statValue{this, "statValue"};
};

}  // namespace brinehold
