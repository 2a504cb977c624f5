#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// The shared notice with an OK button.
// TODO(ui): everything.
class InformationPanelViewPresenter : public Script {
public:
    void SetData(const std::string& /*text*/, Action<> /*callback*/) {}
};

}  // namespace brinehold
