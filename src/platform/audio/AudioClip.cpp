#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Assets.h"

namespace brinehold {

namespace {

constexpr std::size_t BytesPerSample = 2;

struct LoadedClips {
    std::map<std::string, Ref<AudioClip>> byName;
};

std::string NameOf(std::string_view address) {
    return std::filesystem::path(address).stem().string();
}

std::string AssetOf(const std::string& name) {
    return fmt::format("sounds/{}.wav", name);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    while (count-- > 0) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + count));
    }
    return value;
}

/// The body of the first chunk with that id; empty when it is absent or cut short.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (std::size_t offset = 12; file.starts_with("RIFF") && offset + 8 <= file.size();) {
        const std::size_t size = LittleEndian(file, offset + 4, 4);
        if (file.substr(offset, 4) == id && size <= file.size() - offset - 8) {
            return file.substr(offset + 8, size);
        }
        offset += 8 + size + size % 2;
    }
    return {};
}

bool IsMono16(std::string_view format) {
    return format.size() >= 16 && LittleEndian(format, 0, 2) == 1 && LittleEndian(format, 2, 2) == 1 &&
           static_cast<int>(LittleEndian(format, 4, 4)) > 0 && LittleEndian(format, 14, 2) == 16;
}

Ref<AudioClip> Read(const std::string& name) {
    const std::string file = Assets::Read(AssetOf(name));
    const std::string_view format = FindChunk(file, "fmt ");
    const std::string_view samples = FindChunk(file, "data");
    if (!IsMono16(format) || samples.empty() || samples.size() % BytesPerSample != 0) {
        throw ContentError(fmt::format("{} is not a whole 16-bit mono WAV file", AssetOf(name)));
    }
    return MakeRef<AudioClip>(AudioClip{name, static_cast<int>(LittleEndian(format, 4, 4)), std::string(samples)});
}

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view address) {
    const std::string name = NameOf(address);
    Ref<AudioClip>& clip = Slot<LoadedClips>().byName[name];
    if (!clip) {
        clip = Read(name);
    }
    return clip;
}

bool AudioClip::Exists(std::string_view address) {
    return Assets::Exists(AssetOf(NameOf(address)));
}

float AudioClip::Length() const {
    return static_cast<float>(samples.size() / BytesPerSample) / static_cast<float>(sampleRate);
}

}  // namespace brinehold
