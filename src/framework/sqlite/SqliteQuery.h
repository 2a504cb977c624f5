#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/sqlite/ISqliteCommandBuilder.h"
#include "framework/sqlite/SqliteField.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

enum class SqliteOrderType { Ascending = 0, Descending = 1 };

/// A SELECT of whole rows from one table.
struct SqliteQuery : ISqliteCommandBuilder {
    explicit SqliteQuery(std::string tableName) : tableName(std::move(tableName)) {}

    std::string GetCommandText() const override;

    std::string tableName;
    std::string orderByFieldName;
    SqliteOrderType orderType = SqliteOrderType::Ascending;
    /// 0 for all rows.
    int limit = 0;
    /// Pasted into the statement as it is, so it must never hold outside input.
    std::string condition;
};

struct SqliteQueryResultRow {
    /// Throws when the row has no such column.
    const Variant& ValueOf(std::string_view columnName) const;

    /// A value is null, a 64-bit integer, a double or a text.
    OrderedMap<SqliteField, Variant, SqliteField::Hash> fields;
};

struct SqliteQueryResult {
    std::vector<SqliteQueryResultRow> rows;
};

}  // namespace brinehold
