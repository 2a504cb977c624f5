#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

/// Declares the record that a whole static table is read into: {"root": [row, row, ...]}.
#define TABLE_ROOT(Name, RowType)           \
    struct Name {                           \
        using Row = RowType;                \
        using Rows = std::vector<Ref<Row>>; \
                                            \
        Rows root;                          \
                                            \
        JSON_RECORD(Name, root);            \
    }
