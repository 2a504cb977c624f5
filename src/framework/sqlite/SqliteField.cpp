#include "framework/sqlite/SqliteField.h"

#include <functional>
#include <utility>

#include "platform/core/Log.h"

namespace brinehold {
namespace {

constexpr std::pair<SqliteFieldType, std::string_view> NativeTypes[] = {
    {SqliteFieldType::Int, "INTEGER"},
    {SqliteFieldType::Float, "REAL"},
    {SqliteFieldType::String, "TEXT"},
};

void LogUndefinedType(std::string_view name) {
    Log::Error(Format("[SQLITE] Tried to get undefined SQLite field type={0}", name));
}

}  // namespace

std::string ToSqliteNativeType(SqliteFieldType type) {
    for (const auto& [known, name] : NativeTypes) {
        if (known == type) {
            return std::string(name);
        }
    }
    LogUndefinedType(EnumName(type));
    return "UNDEFINED";
}

SqliteFieldType FromSqliteNativeType(std::string_view nativeType) {
    for (const auto& [type, name] : NativeTypes) {
        if (name == nativeType) {
            return type;
        }
    }
    LogUndefinedType(nativeType);
    return SqliteFieldType::Undefined;
}

std::size_t SqliteField::Hash::operator()(const SqliteField& field) const {
    const std::hash<std::string> hash;
    const std::size_t valueHash = field.value.IsNull() ? 0 : hash(field.value.ToString());
    return ((hash(field.name) * 397) ^ static_cast<std::size_t>(field.type)) * 397 ^ valueHash;
}

SqliteField::SqliteField(std::string name, SqliteFieldType type, Variant value)
    : name(std::move(name)), type(type), value(std::move(value)) {}

SqliteField::SqliteField(std::string name, std::string_view nativeType, Variant value)
    : SqliteField(std::move(name), FromSqliteNativeType(nativeType), std::move(value)) {}

}  // namespace brinehold
