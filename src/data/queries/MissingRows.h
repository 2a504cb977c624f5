#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace brinehold {

void ReportMissingRow(std::string_view kind, std::string_view id);

/// For a row that the save refers to and the tables may have lost: reports its absence, so that the caller can go on
/// without it.
template <class Row>
Ref<Row> ExpectRow(Ref<Row> row, std::string_view kind, std::string_view id) {
    if (!row) {
        ReportMissingRow(kind, id);
    }
    return row;
}

}  // namespace brinehold
