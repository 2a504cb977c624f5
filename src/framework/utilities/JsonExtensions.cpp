#include "framework/utilities/JsonExtensions.h"

#include "framework/logging/Logger.h"

namespace brinehold {
namespace {

Ref<Logger> JsonLogger() {
    return Logger::Factory::Create("Orvanto.Framework.Core.Json.JsonExtensions");
}

}  // namespace

void JsonExtensions::LogUnwritable(TypeId type, const std::exception& error) {
    JsonLogger()->Error("Unable to serialize object type {0}", type.Name(), error);
}

void JsonExtensions::LogUnreadable(std::size_t length, const std::exception& error) {
    JsonLogger()->Error("Unable to deserialize json string {0}", Format("of {0} bytes", length), error);
}

}  // namespace brinehold
