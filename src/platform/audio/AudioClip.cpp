/*
 * Finds, checks and reads 16-bit mono WAV assets. `Load` reduces an address to a name and looks it
 * up in the cache; on a miss `ReadClip` walks the file's chunks for its format and data. A short
 * clip's samples are then kept, while a long one only records where they begin, and `Read` serves
 * both alike. Positions and counts are in samples outside and in bytes inside, two to a sample.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Assets.h"

namespace brinehold {

namespace {

constexpr std::size_t BytesPerSample = 2;
/// Clips with more samples than this stream: about six seconds at 44.1 kHz. Sound effects are all shorter and play
/// often, so they stay in memory; music is read as it plays.
constexpr std::size_t LongestKept = 256 * 1024;
constexpr std::size_t RiffHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t FormatBytes = 16;
constexpr std::size_t HeadBytes = 4096;

struct LoadedClips {
    std::map<std::string, Ref<AudioClip>> byName;
};

std::string NameOf(std::string_view address) {
    // Folders and extension are dropped, so "coin" and "sounds/coin.wav" share one cache entry.
    return std::filesystem::path(address).stem().string();
}

std::string AssetOf(const std::string& name) {
    return fmt::format("sounds/{}.wav", name);
}

// Goes from the last byte to the first, so the bytes 44 AC 00 00 in hex give 0xAC44, or 44100.
// `at` throws when the range runs past the end, so callers check the length first.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    while (count-- > 0) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + count));
    }
    return value;
}

struct Chunk {
    std::size_t offset = 0;
    std::size_t size = 0;
};

/// The first chunk with that id, found by reading only the chunks' headers; none when it is absent or cut short. `head`
/// is the file's beginning, where the headers of a usual file all lie.
std::optional<Chunk> FindChunk(const std::string& asset, std::string_view head, std::size_t fileSize,
                               std::string_view id) {
    for (std::size_t offset = RiffHeaderBytes; offset + ChunkHeaderBytes <= fileSize;) {
        const std::string header = offset + ChunkHeaderBytes <= head.size()
                                       ? std::string(head.substr(offset, ChunkHeaderBytes))
                                       : Assets::ReadPart(asset, offset, ChunkHeaderBytes);
        if (header.size() < ChunkHeaderBytes) {
            return std::nullopt;
        }
        const std::size_t size = LittleEndian(header, 4, 4);
        // The loop's condition ensures that the subtraction cannot wrap below zero.
        if (header.substr(0, 4) == id && size <= fileSize - offset - ChunkHeaderBytes) {
            return Chunk{offset + ChunkHeaderBytes, size};
        }
        // Chunks are padded to an even length: one of 5 bytes at offset 12 is followed by the next
        // at 12 + 8 + 5 + 1 = 26.
        offset += ChunkHeaderBytes + size + size % 2;
    }
    return std::nullopt;
}

bool IsMono16(std::string_view format) {
    // Checks for PCM coding, one channel, a positive rate and 16 bits per sample. The rate is
    // tested as an `int` because it is stored as one, and `Length` divides by it.
    return format.size() >= FormatBytes && LittleEndian(format, 0, 2) == 1 && LittleEndian(format, 2, 2) == 1 &&
           static_cast<int>(LittleEndian(format, 4, 4)) > 0 && LittleEndian(format, 14, 2) == 16;
}

Ref<AudioClip> ReadClip(const std::string& name) {
    const std::string asset = AssetOf(name);
    const std::string head = Assets::ReadPart(asset, 0, HeadBytes);
    // The size that the header gives, which a damaged file may overstate; reading past the end then finds nothing.
    const std::size_t fileSize = head.size() >= RiffHeaderBytes && head.starts_with("RIFF")
                                     ? std::size_t{LittleEndian(head, 4, 4)} + ChunkHeaderBytes
                                     : 0;
    // A file without a RIFF header has size 0 here, so neither search finds a chunk and the check
    // below refuses it.
    const std::optional<Chunk> format = FindChunk(asset, head, fileSize, "fmt ");
    const std::optional<Chunk> data = FindChunk(asset, head, fileSize, "data");
    const std::string formatBytes = format ? Assets::ReadPart(asset, format->offset, format->size) : "";
    // Empty data must be refused, because a clip without samples in memory is taken for a streamed
    // one.
    if (!IsMono16(formatBytes) || !data || data->size == 0 || data->size % BytesPerSample != 0) {
        throw ContentError(fmt::format("{} is not a whole 16-bit mono WAV file", asset));
    }
    auto clip = MakeRef<AudioClip>();
    clip->name = name;
    clip->sampleRate = static_cast<int>(LittleEndian(formatBytes, 4, 4));
    clip->sampleCount = data->size / BytesPerSample;
    clip->dataOffset = data->offset;
    // A long clip is checked by its last byte alone: with 600000 bytes of data at offset 44, that
    // is the byte at 600043.
    const bool whole = data->size <= LongestKept * BytesPerSample
                           ? (clip->samples = Assets::ReadPart(asset, data->offset, data->size)).size() == data->size
                           : Assets::ReadPart(asset, data->offset + data->size - 1, 1).size() == 1;
    if (!whole) {
        throw ContentError(fmt::format("{} is not a whole 16-bit mono WAV file", asset));
    }
    return clip;
}

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view address) {
    const std::string name = NameOf(address);
    // The entry is made before the file is read. If reading throws, it stays null and the next
    // `Load` tries again.
    Ref<AudioClip>& clip = Slot<LoadedClips>().byName[name];
    if (!clip) {
        clip = ReadClip(name);
    }
    return clip;
}

bool AudioClip::Exists(std::string_view address) {
    return Assets::Exists(AssetOf(NameOf(address)));
}

float AudioClip::Length() const {
    return static_cast<float>(sampleCount) / static_cast<float>(sampleRate);
}

std::string AudioClip::Read(std::size_t first, std::size_t count) const {
    if (first >= sampleCount) {
        return {};
    }
    // With 1000 samples, asking for 500 from 900 on gives 100, which is 200 bytes. The check above
    // keeps the subtraction from wrapping.
    count = std::min(count, sampleCount - first);
    if (!IsStreamed()) {
        return samples.substr(first * BytesPerSample, count * BytesPerSample);
    }
    std::string bytes = Assets::ReadPart(AssetOf(name), dataOffset + first * BytesPerSample, count * BytesPerSample);
    if (bytes.size() != count * BytesPerSample) {
        throw ContentError(fmt::format("{} ended before its samples did", AssetOf(name)));
    }
    return bytes;
}

}  // namespace brinehold
