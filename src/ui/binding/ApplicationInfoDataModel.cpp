/*
 * Takes the application version from the build and leaves the other properties at their defaults.
 */
#include "ui/binding/ApplicationInfoDataModel.h"

#include "platform/core/BuildInfo.h"

namespace brinehold {

ApplicationInfoDataModel::ApplicationInfoDataModel() : applicationVersion(BuildInfo::Version()) {}

}  // namespace brinehold
