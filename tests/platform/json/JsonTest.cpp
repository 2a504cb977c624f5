/*
 * Reads and writes records whose fields are declared by macros, and compares the exact text or the
 * exact error. Hold gathers the supported kinds of field, while Crate shows inheritance, renamed
 * members and computed ones. Round trips, omitted values, strict reading and hand-edited trees use
 * these same types, so a change to a record shifts the expected texts of several tests.
 */
#include "platform/json/Json.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/core/OrderedMap.h"
#include "platform/core/Variant.h"

namespace brinehold {
namespace {

NAMED_ENUM(Coin, None = 0, (Soft = 1, "SOFT_CURR"), Hard);

struct Cargo {
    std::string id;
    int amount = -1;

    JSON_RECORD(Cargo, id, amount);
};

struct Crate : Cargo {
    bool IsEmpty() const { return amount == 0; }

    Coin price = Coin::None;
    int notStored = 7;

    // The price is written by name under another key. IsEmpty() is computed, so it is written but
    // its value is ignored on reading. A field left out of this list, such as notStored, is
    // neither read nor written.
    JSON_DERIVED_RECORD(Crate, Cargo, (price, "price_type", JsonField::EnumAsName), (IsEmpty(), "IsEmpty"));
};

struct Hold {
    std::uint64_t uniqueId = 0;
    float weight = 0;
    bool sealed = false;
    Coin coin = Coin::None;
    DateTime loaded;
    std::optional<int> limit;
    Ref<Hold> inner;
    std::vector<Ref<Cargo>> cargo;
    std::set<int> decks;
    OrderedMap<Coin, int> purse;
    std::vector<std::pair<std::string, int>> tolls;
    std::vector<std::uint8_t> seal;
    Variant note;

    JSON_RECORD(Hold, uniqueId, weight, sealed, coin, loaded, limit, inner, cargo, decks, purse, tolls, seal, note);
};

// Only JsonError is turned into text. Another exception fails the test, and a successful read
// gives a text that matches no expected message.
template <class T>
std::string ErrorOf(std::string_view text, JsonReadOptions options = {}) {
    try {
        FromJson<T>(text, "hold.json", options);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonTest, EveryKindOfFieldComesBackByteForByte) {
    // The first number is the largest of 64 bits and would lose digits as a double. A plain enum
    // field is a number, but as a map key it is the member name, so Soft appears here and not
    // SOFT_CURR. In the note, 2.0 must not shrink to 2.
    const std::string text =
        R"({"uniqueId":18446744073709551615,"weight":0.1,"sealed":true,"coin":2,"loaded":"2024-02-29T17:05:00.25Z",)"
        R"("limit":0,"inner":null,"cargo":[{"id":"r\"ü\n\u0001m","amount":3},null],"decks":[1,2],)"
        R"("purse":{"Hard":1,"Soft":0},"tolls":[{"Key":"a","Value":0}],"seal":"AQIDBA==",)"
        R"("note":{"z":[-1,2.0,"x",false,null],"a":{}}})";
    EXPECT_EQ(ToJson(FromJson<Hold>(text)), text);
}

TEST(JsonTest, OmissionComparesWithTheTypesZeroNotTheInitialValue) {
    Hold hold;
    hold.limit = 0;
    hold.tolls = {{"a", 0}};
    // The first cargo keeps its initial amount of -1, which is not zero and is written. The second
    // has 0, which is left out, so reading it back gives -1 again.
    hold.cargo = {MakeRef<Cargo>(), MakeRef<Cargo>()};
    hold.cargo.at(1)->amount = 0;

    const std::string text = ToJson(hold, {.omitDefaults = true});

    // An optional that holds 0 is written because it is set, and empty containers are written too.
    EXPECT_EQ(text, R"({"limit":0,"cargo":[{"amount":-1},{}],"decks":[],"purse":{},)"
                    R"("tolls":[{"Key":"a","Value":0}],"seal":""})");
    EXPECT_EQ(FromJson<Hold>(text).cargo.at(1)->amount, -1);
}

TEST(JsonTest, DerivedRenamedAndComputedFields) {
    // Outside strict reading, names match in either case, the text "0" serves as an integer and
    // the number 5 as a text. Fields of the derived type are written before those of its base.
    const auto crate = FromJson<Crate>(R"({"PRICE_TYPE":"soft","IsEmpty":false,"Amount":"0","notStored":1,"id":5})");
    EXPECT_EQ(crate.notStored, 7);
    EXPECT_EQ(ToJson(crate), R"({"price_type":"SOFT_CURR","IsEmpty":true,"id":"5","amount":0})");
}

TEST(JsonTest, ErrorsNameTheSourceAndTheMember) {
    // The path leads from the outermost record to the member, with list positions counted from 0.
    // 3000000000 is above 2147483647, the largest int, and 2023 has no 29 February.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cargo":[{},{"amount":1.5}]})", "hold.json: cargo[1].amount: expected an integer, found 1.5"},
        {R"({"inner":{"limit":3000000000}})", "hold.json: inner.limit: 3000000000 is out of range"},
        {R"({"uniqueId":-1})", "hold.json: uniqueId: expected an unsigned integer, found -1"},
        {R"({"purse":{"Tin":1}})", "hold.json: purse.Tin: 'Tin' is not a member of Coin."},
        {R"({"loaded":"2023-02-29"})", "hold.json: loaded: '2023-02-29' is not a date."},
        {"[]", "hold.json: expected an object, found an array"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(ErrorOf<Hold>(text), error);
    }
    EXPECT_TRUE(ErrorOf<Hold>("{\n\"a\" 1}").starts_with("hold.json: parse error at line 2"));
    // The limit on depth has to stop the reader before its recursion uses up the stack.
    EXPECT_EQ(ErrorOf<Hold>(std::string(100'000, '[')), "hold.json: nested deeper than 128 levels");
}

TEST(JsonTest, StrictReadingFindsTypos) {
    // Strict reading also compares the case of names, so a spelling that passes elsewhere is
    // unknown here.
    EXPECT_EQ(ErrorOf<Hold>(R"({"cargo":[{"Amount":1}]})", {.strict = true}),
              "hold.json: cargo[0].Amount: unknown member");
    EXPECT_EQ(ErrorOf<Hold>(R"({"coin":9})", {.strict = true}), "hold.json: coin: 9 is not a member of Coin");
}

TEST(JsonTest, TreesAreEditedComparedAndIndented) {
    JsonValue tree = JsonValue::Object({{"b", 1}, {"gone", nullptr}});
    // The member does not exist yet: asking for it creates it, and adding a value makes it an
    // array.
    tree["a"].Add("x");
    tree.Set("c", JsonValue::Object());
    tree.Remove("gone");

    EXPECT_EQ(tree.Dump(true), "{\n  \"b\": 1,\n  \"a\": [\n    \"x\"\n  ],\n  \"c\": {}\n}");
    // Equality ignores the order of members and takes 1 and 1.0 as the same number.
    EXPECT_TRUE(tree == JsonValue::Parse(R"({"c":{},"a":["x"],"b":1.0})"));
    EXPECT_FALSE(tree == JsonValue::Parse(R"({"c":{},"a":["y"],"b":1})"));
    // The tree is replaced by a part of itself, so that part must outlive the old content.
    tree = tree.At("a");
    EXPECT_EQ(tree.Dump(), R"(["x"])");
}

TEST(JsonTest, WhatIsWrittenCanAlwaysBeRead) {
    // A lone FF byte is not valid UTF-8 and becomes the replacement character. JSON has no number
    // for infinity, so the writer needs a form that its own reader accepts.
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xFFz"))), "a\uFFFDz");
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FromJson<float>(ToJson(-infinity)), -infinity);
    EXPECT_EQ(FromJson<float>(ToJson(1e-7f)), 1e-7f);
}

}  // namespace
}  // namespace brinehold
