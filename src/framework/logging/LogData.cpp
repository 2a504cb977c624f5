#include "framework/logging/LogData.h"

#include <cstdio>

#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace brinehold {

bool LogData::Dump() const {
    const std::string line =
        Format("LogData(Level={0}, Message={1}, Args={2}, Time={3}, Category={4}, FullCategoryName={5}, Exception={6})",
               logLevel, message, Strings::Join(", ", args), time, category, fullCategoryName, exception);
    std::puts(line.c_str());
    return true;
}

}  // namespace brinehold
