/*
 * Drives records through their field lists and words the errors. JsonFieldList::Write turns the
 * fields into an object in list order; Read goes through the JSON's members instead, finds the
 * field for each and calls its codec. Read brackets each member with Enter and Leave on the
 * JsonReader, so when something throws, the steps left in place are the path that Run puts into
 * the message.
 */
#include "platform/json/JsonContext.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace brinehold {

void JsonReader::Run(std::string_view sourceName, const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& error) {
        const std::string_view source = sourceName.empty() ? "JSON" : sourceName;
        // Gives for example "a.json: items[2].name: unknown member". The path holds views of
        // member names, so the document must still be alive here.
        throw JsonError(fmt::format("{}{}{}: {}", source, path.empty() ? "" : ": ", PathText(), error.what()));
    }
}

std::string JsonReader::PathText() const {
    std::string text;
    for (const Step& step : path) {
        // An index step has a view with null data. An empty member name still points at its
        // string, so it is not mistaken for an index.
        if (step.member.data() == nullptr) {
            text += fmt::format("[{}]", step.index);
        } else {
            text += fmt::format("{}{}", text.empty() ? "" : ".", step.member);
        }
    }
    return text;
}

bool JsonFieldList::Field::Has(JsonField option) const {
    return (options | option) == options;
}

void JsonFieldList::Append(const Field& field) {
    constexpr std::size_t UsualFieldCount = 16;
    fields.reserve(UsualFieldCount);
    fields.push_back(field);
}

JsonValue JsonFieldList::Write(const JsonWriteOptions& options) const {
    JsonValue object = JsonValue::Object();
    object.Members().reserve(fields.size());
    for (const Field& field : fields) {
        const bool omitsDefault = options.omitDefaults || field.Has(JsonField::OmitWhenDefault);
        // KeepWhenDefault overrules both ways of omitting defaults, but a null value can still be
        // dropped below.
        if (omitsDefault && !field.Has(JsonField::KeepWhenDefault) && field.isDefault(field.address)) {
            continue;
        }
        JsonWriteOptions fieldOptions = options;
        // Working on a copy lets the flag reach values nested in this field without affecting its
        // siblings.
        fieldOptions.enumsAsNames |= field.Has(JsonField::EnumAsName);
        JsonValue value = field.write(field.address, fieldOptions);
        if (value.IsNull() && (omitsDefault || options.omitNulls || field.Has(JsonField::OmitWhenNull))) {
            continue;
        }
        object.Members().push_back({std::string(field.name), std::move(value)});
    }
    return object;
}

void JsonFieldList::Read(const JsonValue& json, JsonReader& reader) const {
    for (const JsonMember& member : json.Members()) {
        reader.Enter(member.name);
        const Field* field = Find(member.name, reader.options.strict);
        if (!field && reader.options.strict) {
            throw JsonError("unknown member");
        }
        // A computed field has no read function: its member is accepted, even in strict reading,
        // and ignored.
        if (field && field->read) {
            field->read(field->address, member.value, reader);
        }
        reader.Leave();
    }
    CheckRequired(json);
}

const JsonFieldList::Field* JsonFieldList::Find(std::string_view name, bool exactOnly) const {
    for (const Field& field : fields) {
        if (field.name == name) {
            return &field;
        }
    }
    if (exactOnly) {
        return nullptr;
    }
    // This pass runs only after no exact match, so that fields "id" and "ID" would each get their
    // own member.
    for (const Field& field : fields) {
        if (Strings::EqualsIgnoreCase(field.name, name)) {
            return &field;
        }
    }
    return nullptr;
}

void JsonFieldList::CheckRequired(const JsonValue& json) const {
    for (const Field& field : fields) {
        const auto fillsField = [&](const JsonMember& member) {
            // A member given as null counts as missing.
            return !member.value.IsNull() && Strings::EqualsIgnoreCase(member.name, field.name);
        };
        if (field.Has(JsonField::Required) && std::ranges::none_of(json.Members(), fillsField)) {
            throw JsonError(fmt::format("the required member '{}' is missing", field.name));
        }
    }
}

}  // namespace brinehold
