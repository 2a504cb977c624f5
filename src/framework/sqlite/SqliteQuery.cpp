#include "framework/sqlite/SqliteQuery.h"

namespace brinehold {
namespace {

const char* OrderWord(SqliteOrderType orderType) {
    switch (orderType) {
        case SqliteOrderType::Ascending:
            return "ASC";
        case SqliteOrderType::Descending:
            return "DESC";
    }
    return "UNDEFINED";
}

}  // namespace

std::string SqliteQuery::GetCommandText() const {
    std::string text = Format("SELECT * FROM {0}", tableName);
    if (!condition.empty()) {
        text += Format(" WHERE {0}", condition);
    }
    if (!orderByFieldName.empty()) {
        text += Format(" ORDER BY {0} {1}", orderByFieldName, OrderWord(orderType));
    }
    if (limit > 0) {
        text += Format(" LIMIT {0}", limit);
    }
    return text + ";";
}

const Variant& SqliteQueryResultRow::ValueOf(std::string_view columnName) const {
    for (const auto& [column, value] : fields) {
        if (column.name == columnName) {
            return value;
        }
    }
    throw KeyNotFoundError(Format("The row has no column '{0}'.", columnName));
}

}  // namespace brinehold
