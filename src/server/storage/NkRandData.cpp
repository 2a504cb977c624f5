/*
 * Builds test records in three maps that share their keys: the category, the text and the MD5 of
 * the text. Populate fills the key slots and must run before ScrambleFieldData, which draws keys
 * from them. Both write through SetField, where the first value of a key wins.
 */
#include "server/storage/NkRandData.h"

#include "platform/core/Application.h"
#include "platform/core/Guid.h"
#include "platform/core/Random.h"
#include "platform/device/Crypto.h"
#include "server/session/NkStorageSession.h"

namespace brinehold {
namespace {

bool IsKept(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte < '9');
}

}  // namespace

NkRandData& NkRandData::Instance() {
    return Slot<NkRandData>();
}

std::string NkRandData::MakeTestString(int length) {
    const std::string filler = Guid::NewGuid().ToString();
    std::size_t position = 0;
    std::string text = Crypto::RandomBytes(length);
    for (char& byte : text) {
        if (!IsKept(byte)) {
            // The step comes before the read, so with a filler that starts "3f2a" the first two
            // replaced bytes become 'f' and '2'.
            position = (position + 1) % filler.size();
            byte = filler.at(position);
        }
    }
    return text;
}

// A second run makes new strings but changes nothing, because the keys Test_Field_0 to
// Test_Field_499 are taken by then.
void NkRandData::Populate() {
    for (int slot = 0; slot < FieldCount; ++slot) {
        const std::string key = "Test_Field_" + std::to_string(slot);
        DefineField("PersistentField", key);
        SetField(key, MakeTestString(FieldLength));
        keySlots.at(slot) = key;
    }
}

void NkRandData::DefineField(const std::string& category, const std::string& key) {
    if (!categories.contains(key)) {
        categories[key] = category;
    }
}

void NkRandData::SetField(const std::string& key, const std::string& value) {
    if (!data.contains(key)) {
        data[key] = value;
        hashes[key] = NkStorageSession::MD5(value);
    }
}

void NkRandData::ScrambleFieldData(int count) {
    // Populate fills slot 0 first, so an empty front slot means that it has not run.
    if (keySlots.front().empty()) {
        throw InvalidOperationError("There is no test data to scramble yet");
    }
    for (int offered = 0; offered < count; ++offered) {
        SetField(keySlots.at(Random::Range(0, static_cast<int>(categories.size()) - 1)), MakeTestString(FieldLength));
    }
}

}  // namespace brinehold
