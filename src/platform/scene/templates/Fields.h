#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/templates/TemplateReader.h"

// The members through which a script gets its values from its template.
namespace brinehold {

class Field;

/// Something that declares fields: a script, or an entry of one of its lists.
class FieldOwner {
public:
    FieldOwner() = default;
    FieldOwner(const FieldOwner&) = delete;
    FieldOwner& operator=(const FieldOwner&) = delete;

    void ReadFields(const TemplateReader& reader);

private:
    friend class Field;

    Field* firstField = nullptr;
    Field* lastField = nullptr;
};

class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

protected:
    /// `name` is a literal.
    Field(FieldOwner* owner, const char* name);
    ~Field() = default;

    const char* name;

private:
    friend class FieldOwner;

    virtual void Read(const TemplateReader& reader) = 0;

    Field* next = nullptr;
};

/// A value from the attribute of that name: `Setting<float> duration{this, "duration", 1};`
template <class T>
class Setting final : public Field {
public:
    Setting(FieldOwner* owner, const char* name, T initial = {}) : Field(owner, name), value(std::move(initial)) {}

    Setting& operator=(T other) {
        value = std::move(other);
        return *this;
    }

    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    T value;

private:
    void Read(const TemplateReader& reader) override { reader.Read(name, value); }
};

/// Gives a node, or its script of a wanted type, for the fields below.
struct NodePart {
    using Finder = NodePart (*)(Node&);

    template <class T>
    static NodePart Find(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return {&node, &node};
        } else {
            T* script = node.FindScript<T>();
            return {script, script};
        }
    }

    void* address = nullptr;
    Owner owner;
};

/// What `Child` and `OptionalChild` share, whatever their type.
class ChildField : public Field {
public:
    explicit operator bool() const { return part.owner.IsAlive(); }

protected:
    ChildField(FieldOwner* owner, const char* name, NodePart::Finder finder, TypeId type, bool required);
    ~ChildField();

    void* Address() const { return *this ? part.address : nullptr; }
    void* CheckedAddress() const;

    NodePart part;

private:
    void Read(const TemplateReader& reader) override;

    NodePart::Finder finder;
    TypeId type;
    bool required;
};

/// The shallowest descendant with the field's name, as a `Node` or as its script `T`; it is used like a `Handle`.
/// An attribute of the field's name points it elsewhere: "@other", "@deck/mast", or "@." for the script's own node.
template <class T, bool Required = true>
class Child final : public ChildField {
public:
    Child(FieldOwner* owner, const char* name)
        : ChildField(owner, name, &NodePart::Find<T>, TypeId::Of<T>(), Required) {}

    Child& operator=(const Handle<T>& other) {
        part = {other.Get(), other.GetOwner()};
        return *this;
    }

    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const { return static_cast<T*>(CheckedAddress()); }
    T& operator*() const { return *operator->(); }

    template <class Base>
        requires std::is_convertible_v<T*, Base*>
    operator Handle<Base>() const {
        return Get();
    }
};

/// Empty when the template has no such node.
template <class T>
using OptionalChild = Child<T, false>;

/// Every match for a list field, as `ChildList` describes.
std::vector<NodePart> FindNodeParts(const TemplateReader& reader, const char* name, NodePart::Finder finder,
                                    TypeId type);

/// Every descendant with the field's name, or those that its attribute lists: "@a @b", or "@holder/*" for all of a
/// node's children. It is a vector of handles, and may be empty.
template <class T>
class ChildList final : public Field, public std::vector<Handle<T>> {
public:
    ChildList(FieldOwner* owner, const char* name) : Field(owner, name) {}

private:
    void Read(const TemplateReader& reader) override {
        for (const NodePart& part : FindNodeParts(reader, name, &NodePart::Find<T>, TypeId::Of<T>())) {
            this->emplace_back(static_cast<T*>(part.address));
        }
    }
};

/// Small records, one for each child element with the field's name as its tag. `T` derives from `FieldOwner` and
/// declares fields as a script does. It is a vector of pointers to them.
template <class T>
class Entries final : public Field, public std::vector<std::unique_ptr<T>> {
public:
    Entries(FieldOwner* owner, const char* name) : Field(owner, name) {}

private:
    void Read(const TemplateReader& reader) override {
        for (const TemplateReader& entry : reader.Elements(name)) {
            this->emplace_back(new T())->ReadFields(entry);
        }
    }
};

/// A template that the script makes copies of: the address in the attribute of the field's name, or else the element
/// further down that is marked `prototype="name"`.
class Prototype final : public Field {
public:
    enum Need { Required, Optional };

    Prototype(FieldOwner* owner, const char* name, Need need = Required);
    ~Prototype();

    explicit operator bool() const { return inlined || !address.empty(); }
    /// Empty for an inline prototype.
    const std::string& Address() const { return address; }
    Handle<Node> Instantiate(const Handle<Node>& parent) const;

    /// Gives the script on the copy's root.
    template <class T>
    Handle<T> Instantiate(const Handle<Node>& parent) const {
        return Instantiate(parent)->GetScript<T>();
    }

private:
    void Read(const TemplateReader& reader) override;

    Need need;
    std::string address;
    std::shared_ptr<const TemplateElement> inlined;
};

}  // namespace brinehold
