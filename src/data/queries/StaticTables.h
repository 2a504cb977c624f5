#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/store/DatabaseService.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

/// Accepts the rows whose `member` is `id`. An empty id is no id, and matches nothing.
template <class Record>
auto Having(std::string Record::*member, const std::string& id) {
    return [member, &id](const auto& row) { return !id.empty() && (*row).*member == id; };
}

template <class Record>
auto Having(int Record::*member, int value) {
    return [member, value](const auto& row) { return (*row).*member == value; };
}

/// Reads the loaded tables out of the save store for `DataProviderSystem`, and indexes each by its id on first use.
class StaticTables {
public:
    explicit StaticTables(Injected<DatabaseService>& database) : database(database) {}

    /// Empty when the table is not loaded.
    template <class Root>
    Ref<Root> RootOrNone(const char* key) {
        return database->GetTyped<Ref<Root>>(key);
    }

    template <class Root>
    const typename Root::Rows& Rows(const char* key) {
        return Require<Root>(key)->root;
    }

    /// The first row with that id. A table has one index, so it must always be asked by the same member.
    template <class Root, class Record>
    Ref<typename Root::Row> Find(const char* key, std::string Record::*member, const std::string& id) {
        return FindIn(Require<Root>(key), key, member, id);
    }

    /// Like `Find`, but a table that is not loaded has no rows.
    template <class Root, class Record>
    Ref<typename Root::Row> FindGuarded(const char* key, std::string Record::*member, const std::string& id) {
        const Ref<Root> table = RootOrNone<Root>(key);
        return table ? FindIn(table, key, member, id) : nullptr;
    }

    /// The first row with that value, by any member and without an index.
    template <class Root, class Member, class Value>
    Ref<typename Root::Row> Scan(const char* key, Member member, const Value& value) {
        return Lists::FindFirst(Rows<Root>(key), Having(member, value));
    }

    template <class Root, class Member, class Value>
    typename Root::Rows ScanAll(const char* key, Member member, const Value& value) {
        return Lists::Where(Rows<Root>(key), Having(member, value));
    }

    void DropIndices() { indices.clear(); }

private:
    struct Index {
        /// Tells a reloaded table from the one that was indexed.
        std::shared_ptr<const void> table;
        std::unordered_map<std::string, std::size_t> positions;
    };

    [[noreturn]] static void ThrowNotLoaded(const char* key);

    template <class Root>
    Ref<Root> Require(const char* key) {
        Ref<Root> table = RootOrNone<Root>(key);
        if (!table) {
            ThrowNotLoaded(key);
        }
        return table;
    }

    template <class Root, class Record>
    Ref<typename Root::Row> FindIn(const Ref<Root>& table, const char* key, std::string Record::*member,
                                   const std::string& id) {
        if (id.empty()) {
            return nullptr;
        }
        Index& index = indices[key];
        if (index.table.get() != table.Get()) {
            index = {table.Shared(), {}};
            for (std::size_t position = 0; position < table->root.size(); ++position) {
                index.positions.emplace((*table->root.at(position)).*member, position);
            }
        }
        const auto found = index.positions.find(id);
        return found != index.positions.end() ? table->root.at(found->second) : nullptr;
    }

    Injected<DatabaseService>& database;
    std::unordered_map<std::string, Index> indices;
};

/// The entry for one member of an enumeration, from the list of the game configuration called `listName`.
template <class Settings, class Type>
Settings SettingsOfType(const std::vector<Settings>& list, Type type, const char* listName) {
    const Settings* entry = Lists::TryFind(list, [&](const Settings& settings) { return settings.type == type; });
    if (!entry) {
        throw ContentError(std::string(listName) + " has no entry for " + EnumName(type) + ".");
    }
    return *entry;
}

}  // namespace brinehold
