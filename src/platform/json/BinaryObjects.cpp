#include "platform/json/BinaryObjects.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

// A few bytes can claim any depth or any number of values.
constexpr int MaxDepth = 64;
constexpr std::size_t MaxValues = 100'000;

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t { Primitive = 0, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// A primitive is stored bare; a member of any other type is a record of its own.
using MemberType = std::optional<PrimitiveType>;

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

/// A member or an element: a plain value, or the id of an object that may come later in the stream.
struct Member {
    JsonValue value;
    std::optional<std::int32_t> objectId;
};

/// A text (`text` is set), an instance (`type` is set) or an array.
struct StoredObject {
    std::optional<std::string> text;
    const ClassInfo* type = nullptr;
    std::vector<Member> members;
};

[[noreturn]] void Refuse(const std::string& reason) {
    throw FormatError("Unreadable binary object data: " + reason);
}

/// The field behind a property is named "<Property>k__BackingField".
std::string PlainName(const std::string& name) {
    return name.starts_with('<') ? name.substr(1, name.find('>') - 1) : name;
}

/// A list is stored as an array with room to spare, and a count.
JsonValue ListItems(const JsonValue& list) {
    std::vector<JsonValue> items = list.At("_items").Items();
    const int size = list.At("_size").AsInt();
    if (size < 0 || size > std::ssize(items)) {
        Refuse("a list is longer than its storage");
    }
    items.resize(static_cast<std::size_t>(size));
    return JsonValue::Array(std::move(items));
}

class ObjectReader {
public:
    explicit ObjectReader(std::string_view bytes) : rest(bytes) {}

    JsonValue ReadGraph() {
        if (Read<RecordType>() != RecordType::Header) {
            Refuse("it has no header");
        }
        const auto rootId = Read<std::int32_t>();
        Take(3 * sizeof(std::int32_t));
        std::vector<Member> topLevel;
        for (auto type = Read<RecordType>(); type != RecordType::End; type = Read<RecordType>()) {
            ReadRecord(type, topLevel, 0);
        }
        return rootId == 0 ? JsonValue() : Resolve({{}, rootId}, 0);
    }

private:
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) {
            Refuse("it ends too soon");
        }
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    /// The length comes first, seven bits to a byte.
    std::string ReadString() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) {
                return Strings::ToValidUtf8(Take(length));
            }
        }
        Refuse("a text has no valid length");
    }

    /// Takes `count` out of the budget of values.
    std::size_t Claim(std::size_t count) {
        if (count > valuesLeft) {
            Refuse("it holds too many values");
        }
        valuesLeft -= count;
        return count;
    }

    /// The top two bits hold the kind and the rest the ticks.
    DateTime ReadDateTime() {
        const auto bits = Read<std::uint64_t>();
        const std::uint64_t kind = bits >> 62;
        const auto ticks = static_cast<std::int64_t>(bits << 2 >> 2);
        if (ticks > DateTime::MaxValue().Ticks()) {
            Refuse("a date is out of range");
        }
        return DateTime(ticks, kind > 1 ? DateTimeKind::Local : static_cast<DateTimeKind>(kind));
    }

    JsonValue ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Read<std::uint8_t>() != 0;
            case PrimitiveType::Byte:
                return Read<std::uint8_t>();
            case PrimitiveType::SByte:
                return Read<std::int8_t>();
            case PrimitiveType::Int16:
                return Read<std::int16_t>();
            case PrimitiveType::UInt16:
                return Read<std::uint16_t>();
            case PrimitiveType::Int32:
                return Read<std::int32_t>();
            case PrimitiveType::UInt32:
                return Read<std::uint32_t>();
            case PrimitiveType::Int64:
                return Read<std::int64_t>();
            case PrimitiveType::UInt64:
                return Read<std::uint64_t>();
            case PrimitiveType::Single:
                return Read<float>();
            case PrimitiveType::Double:
                return Read<double>();
            case PrimitiveType::TimeSpan:
                return TimeSpan(Read<std::int64_t>()).ToString();
            case PrimitiveType::DateTime:
                return ReadDateTime().ToIsoString();
        }
        Refuse("it has a value of an unknown kind");
    }

    MemberType ReadTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
                return Read<PrimitiveType>();
            case BinaryType::PrimitiveArray:
                Read<PrimitiveType>();
                break;
            case BinaryType::SystemClass:
                ReadString();
                break;
            case BinaryType::Class:
                ReadString();
                Read<std::int32_t>();
                break;
        }
        return std::nullopt;
    }

    const ClassInfo& ReadClass(std::int32_t id, bool hasLibrary) {
        ClassInfo info{.name = ReadString()};
        const std::size_t count = Claim(Read<std::uint32_t>());
        for (std::size_t index = 0; index < count; ++index) {
            info.memberNames.push_back(PlainName(ReadString()));
        }
        for (const char type : Take(count)) {
            info.memberTypes.push_back(ReadTypeDetails(static_cast<BinaryType>(type)));
        }
        if (hasLibrary) {
            Read<std::int32_t>();
        }
        return classes.emplace(id, std::move(info)).first->second;
    }

    void ReadMember(MemberType type, std::vector<Member>& members, int depth) {
        if (type) {
            members.push_back({ReadPrimitive(*type), {}});
        } else {
            ReadRecord(Read<RecordType>(), members, depth + 1);
        }
    }

    StoredObject ReadInstance(const ClassInfo& type, int depth) {
        StoredObject instance{.type = &type};
        const std::size_t count = Claim(type.memberTypes.size());
        while (instance.members.size() < count) {
            ReadMember(type.memberTypes.at(instance.members.size()), instance.members, depth);
        }
        instance.members.resize(count);
        return instance;
    }

    StoredObject ReadArray(RecordType type, int depth) {
        if (type == RecordType::BinaryArray && (Read<std::uint8_t>() > 1 || Read<std::int32_t>() != 1)) {
            Refuse("an array has several dimensions");
        }
        const std::size_t length = Claim(Read<std::uint32_t>());
        MemberType elementType;
        if (type == RecordType::BinaryArray) {
            elementType = ReadTypeDetails(Read<BinaryType>());
        } else if (type == RecordType::PrimitiveArray) {
            elementType = Read<PrimitiveType>();
        }
        StoredObject array;
        while (array.members.size() < length) {
            ReadMember(elementType, array.members, depth);
        }
        return array;
    }

    StoredObject ReadObject(RecordType type, std::int32_t id, int depth) {
        switch (type) {
            case RecordType::String:
                return {.text = ReadString()};
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadInstance(ReadClass(id, type == RecordType::ClassWithMembersAndTypes), depth);
            case RecordType::ClassWithId:
                return ReadInstance(Lookup(classes, Read<std::int32_t>()), depth);
            case RecordType::BinaryArray:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray:
                return ReadArray(type, depth);
            default:
                Refuse("it has a record of an unknown kind");
        }
    }

    /// Adds what the record stands for to `members`: one value, a run of nulls or, for a library, nothing.
    void ReadRecord(RecordType type, std::vector<Member>& members, int depth) {
        CheckDepth(depth);
        switch (type) {
            case RecordType::Library:
                Read<std::int32_t>();
                ReadString();
                return;
            case RecordType::Null:
                members.emplace_back();
                return;
            case RecordType::FewNulls:
                members.resize(members.size() + Claim(Read<std::uint8_t>()));
                return;
            case RecordType::ManyNulls:
                members.resize(members.size() + Claim(Read<std::uint32_t>()));
                return;
            case RecordType::TypedPrimitive:
                members.push_back({ReadPrimitive(Read<PrimitiveType>()), {}});
                return;
            case RecordType::Reference:
                members.push_back({{}, Read<std::int32_t>()});
                return;
            default:
                const auto id = Read<std::int32_t>();
                objects.emplace(id, ReadObject(type, id, depth));
                members.push_back({{}, id});
        }
    }

    JsonValue Resolve(const Member& member, int depth) {
        CheckDepth(depth);
        Claim(1);
        if (!member.objectId) {
            return member.value;
        }
        const StoredObject& object = Lookup(objects, *member.objectId);
        if (object.text) {
            Claim(object.text->size() / sizeof(JsonValue));
            return *object.text;
        }
        JsonValue resolved = object.type ? JsonValue::Object() : JsonValue::Array();
        for (std::size_t index = 0; index < object.members.size(); ++index) {
            JsonValue value = Resolve(object.members.at(index), depth + 1);
            if (object.type) {
                resolved.Set(object.type->memberNames.at(index), std::move(value));
            } else {
                resolved.Add(std::move(value));
            }
        }
        const bool isList = object.type && object.type->name.starts_with("System.Collections.Generic.List`1");
        return isList ? ListItems(resolved) : resolved;
    }

    template <class T>
    static const T& Lookup(const std::map<std::int32_t, T>& byId, std::int32_t id) {
        if (!byId.contains(id)) {
            Refuse("it refers to an object that is not there");
        }
        return byId.at(id);
    }

    static void CheckDepth(int depth) {
        if (depth > MaxDepth) {
            Refuse("it is nested too deeply");
        }
    }

    std::string_view rest;
    std::size_t valuesLeft = MaxValues;
    std::map<std::int32_t, ClassInfo> classes;
    std::map<std::int32_t, StoredObject> objects;
};

}  // namespace

JsonValue ReadBinaryObjects(std::string_view bytes) {
    return ObjectReader(bytes).ReadGraph();
}

}  // namespace brinehold
