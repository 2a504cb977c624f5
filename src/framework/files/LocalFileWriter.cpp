/*
 * Writes lines to a file, optionally enciphering each one first, and syncs the file when it is
 * closed. An empty writer marks the closed state.
 */
#include "framework/files/LocalFileWriter.h"

#include <utility>

#include "framework/logging/Logger.h"
#include "platform/core/Errors.h"

namespace brinehold {

// The file is opened through the member fileName, which must be declared before writer because the
// parameter has already been moved from.
LocalFileWriter::LocalFileWriter(std::filesystem::path path)
    : logger(Logger::Factory::Create("Orvanto.Framework.Core.File.LocalFileWriter")),
      fileName(std::move(path)),
      writer(std::in_place, fileName, FileDescriptor::Access::Overwrite) {}

LocalFileWriter::~LocalFileWriter() {
    Close();
}

void LocalFileWriter::WriteLine(std::string_view line) {
    if (!writer) {
        throw IoError(Format("Cannot write {0}: it has been closed", fileName.string()));
    }
    writer->Write(std::string(line) + "\n");
}

void LocalFileWriter::Close() {
    if (!writer) {
        return;
    }
    // The destructor calls this too, and an exception leaving a destructor would end the program.
    // The descriptor is released even when the sync fails.
    try {
        writer->Sync();
    } catch (const IoError& error) {
        logger->Error("unable to close file: {0}", fileName.string(), error);
    }
    writer.reset();
}

EncryptedLocalWriter::EncryptedLocalWriter(std::filesystem::path fileName, std::string_view key, std::string iv)
    : RijndaelConverter(key, std::move(iv)), LocalFileWriter(std::move(fileName)) {}

void EncryptedLocalWriter::WriteLine(std::string_view line) {
    LocalFileWriter::WriteLine(Encrypt(line));
}

}  // namespace brinehold
