#pragma once

#include <string>

#include "ui/binding/BindableProperty.h"

namespace brinehold {

/// What the loading screen shows about the application and its start.
// TODO(ui): the initial values.
class ApplicationInfoDataModel {
public:
    BindableProperty<std::string> applicationVersion;
    BindableProperty<std::string> configurationVersion;
    BindableProperty<std::string> userId;
    BindableProperty<bool> loadingError;
    BindableProperty<bool> forceUpdate;
};

}  // namespace brinehold
