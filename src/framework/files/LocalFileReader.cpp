/*
 * Loads a whole file into memory and hands it out from a moving position, either line by line or
 * all at once. The encrypted reader deciphers each line as it is read.
 */
#include "framework/files/LocalFileReader.h"

#include <algorithm>
#include <utility>

#include "platform/core/Strings.h"
#include "platform/device/Files.h"

namespace brinehold {

LocalFileReader::LocalFileReader(const std::filesystem::path& fileName) : text(Files::Read(fileName)) {}

std::optional<std::string> LocalFileReader::ReadLine() {
    if (position >= text.size()) {
        return std::nullopt;
    }
    // The last line may lack a line break; it then runs to the end of the text.
    const std::size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    std::string line = text.substr(position, end - position);
    // In "ab\r\ncd" the first line ends at 2 and the next starts at 4. After a last line without a
    // break the position is one past the size, which is why the end checks use >=.
    position = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return line;
}

std::optional<std::string> LocalFileReader::ReadToEnd() {
    if (position >= text.size()) {
        return std::nullopt;
    }
    return text.substr(std::exchange(position, text.size()));
}

EncryptedLocalReader::EncryptedLocalReader(const std::filesystem::path& fileName, std::string_view key, std::string iv)
    : LocalFileReader(fileName), converter(key, std::move(iv)) {}

std::optional<std::string> EncryptedLocalReader::ReadLine() {
    const std::optional<std::string> line = LocalFileReader::ReadLine();
    return line ? std::optional(converter.Decrypt(*line)) : std::nullopt;
}

std::optional<std::string> EncryptedLocalReader::ReadToEnd() {
    std::string lines;
    while (const std::optional<std::string> line = ReadLine()) {
        lines += *line + "\n";
    }
    // Each line adds a line feed, so this is empty only if no line was left; a single blank line
    // gives an empty string instead of nothing.
    return lines.empty() ? std::nullopt : std::optional(Strings::TrimEnd(lines, "\n"));
}

}  // namespace brinehold
