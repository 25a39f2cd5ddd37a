/*
 * Gives an installation a lasting random name by reading it from a file, or making and storing one
 * when the file holds no valid id. A new id is returned only after it has been written, so callers
 * don't get one that failed to be kept.
 */
#include "platform/InstallationId.h"

#include "platform/SnapshotFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::size_t ID_LENGTH = 32;

bool IsId(const std::string& text) {
    return text.size() == ID_LENGTH && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

std::string FreshId() {
    std::random_device device;
    const char* digits = "0123456789abcdef";
    std::string id;
    while (id.size() < ID_LENGTH) {
        const unsigned int bits = device();
        // Each 32-bit draw yields eight hex digits, lowest four bits first, so four draws fill the
        // 32 characters.
        for (int shift = 0; shift < 32 && id.size() < ID_LENGTH; shift += 4) {
            id.push_back(digits[(bits >> shift) & 0xFU]);
        }
    }
    return id;
}

} // namespace

std::string InstallationId::LoadOrCreate(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / FILE_NAME;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty text, which fails the check below and leads to a
    // fresh id.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The newline written after the id would otherwise make it 33 characters and fail the length
    // check.
    while (!kept.empty() && std::isspace(static_cast<unsigned char>(kept.back())) != 0) {
        kept.pop_back();
    }
    if (IsId(kept)) {
        return kept;
    }
    const std::string id = FreshId();
    try {
        SnapshotFile::WriteAtomically(path, id + "\n");
    } catch (const SnapshotFile::Error& error) {
        throw std::runtime_error("cannot keep the installation id: " + std::string(error.what()));
    }
    return id;
}

} // namespace platform
