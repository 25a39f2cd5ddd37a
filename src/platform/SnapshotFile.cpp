/*
 * Turns a list of keys and their values into checksummed JSON text and back, and moves that text
 * to and from disk. Encode stores the checksum of the fields beside them; Read limits the file
 * size and passes the text to Decode, which returns a snapshot only after the format, version,
 * keys, counts, checksum and numbers have all passed. WriteAtomically takes finished text, writes
 * it to a temporary file and renames that over the target. Faults found by these checks and by the
 * file calls go through Fail, which names the source in the error.
 */
#include "platform/SnapshotFile.h"

#include "platform/portable/FloatChars.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace platform {

namespace {

// The standard 64-bit FNV-1a start value and prime; with other numbers the checksums in existing
// files would no longer match.
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
constexpr const char* CHECKSUM_PREFIX = "fnv1a64:";
// A snapshot of a few hundred keys is some kilobytes; a file far bigger is not one, and is not
// read into memory.
constexpr std::uintmax_t MAX_FILE_SIZE = 1U << 20U;

void Hash(std::uint64_t& hash, std::string_view text) {
    for (const char c : text) {
        // Without the cast a negative char would sign-extend and disturb the upper bits too. The
        // multiplication wraps modulo 2^64, as unsigned arithmetic defines.
        hash ^= static_cast<unsigned char>(c);
        hash *= FNV_PRIME;
    }
    // A separator no field can hold, so "ab"+"c" and "a"+"bc" differ.
    hash ^= 0xFFU;
    hash *= FNV_PRIME;
}

bool IsFiniteNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = FloatChars::FromChars(text.data(), end, value);
    // The number must fill the whole text: in "12x" parsing stops before the x, so stop differs
    // from end. The last test keeps out infinities and NaN.
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

// Being noreturn, it lets callers use an iterator or index right after the check that guards it,
// with no else branch.
[[noreturn]] void Fail(const std::string& source, const std::string& fault) {
    throw SnapshotFile::Error(source + ": " + fault);
}

// Syncs and closes `fd`; false when either fails.
bool SyncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0;
    // The close comes first in the condition so that it also runs after a failed sync.
    return ::close(fd) == 0 && synced;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

} // namespace

std::string SnapshotFile::Checksum() const {
    std::uint64_t hash = FNV_OFFSET;
    Hash(hash, FORMAT);
    Hash(hash, std::to_string(VERSION));
    Hash(hash, written);
    Hash(hash, writer);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Hash(hash, keys[i]);
        // A missing value counts as empty text, which keeps the index in range. Values beyond the
        // last key are not hashed, so Decode compares the counts before it trusts the checksum.
        Hash(hash, i < values.size() ? values[i] : "");
    }
    // Sixteen hexadecimal digits and the terminating zero; leading zeros are kept, so 0xab gives
    // 00000000000000ab.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return CHECKSUM_PREFIX + std::string(text);
}

std::string SnapshotFile::Encode() const {
    nlohmann::ordered_json json;
    json["format"] = FORMAT;
    json["version"] = VERSION;
    json["written"] = written;
    json["writer"] = writer;
    json["keys"] = keys;
    json["values"] = values;
    json["checksum"] = Checksum();
    return json.dump(1) + "\n";
}

SnapshotFile SnapshotFile::Decode(std::string_view text,
                                  const std::vector<std::string>& expectedKeys,
                                  const std::string& source) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        Fail(source, "not a whole JSON file (cut short or not a snapshot)");
    }
    // The order of the tests matters: the key is looked up only in an object, and indexing a
    // missing key would insert a null.
    if (!json.is_object() || !json.contains("format") || json["format"] != FORMAT) {
        Fail(source, "not a TapQuest snapshot (format is not \"" + std::string(FORMAT) + "\")");
    }
    // Judged before the other fields, so a file of another version is reported as that and not as
    // lacking some field.
    if (!json.contains("version") || json["version"] != VERSION) {
        Fail(source, "snapshot version " +
                         (json.contains("version") ? json["version"].dump() : "missing") +
                         ", this game reads version " + std::to_string(VERSION));
    }
    SnapshotFile file;
    const auto strings = [&](const char* name, std::vector<std::string>& into) {
        const auto found = json.find(name);
        if (found == json.end() || !found->is_array()) {
            Fail(source, std::string("\"") + name + "\" is not a list");
        }
        for (const auto& item : *found) {
            if (!item.is_string()) {
                Fail(source,
                     std::string("\"") + name + "\" holds " + item.dump() + ", not a string");
            }
            into.push_back(item.get<std::string>());
        }
    };
    const auto field = [&](const char* name) {
        const auto found = json.find(name);
        if (found == json.end() || !found->is_string()) {
            Fail(source, std::string("\"") + name + "\" is missing or not a string");
        }
        return found->get<std::string>();
    };
    strings("keys", file.keys);
    strings("values", file.values);
    file.written = field("written");
    file.writer = field("writer");
    // The counts must agree before the loop, which uses positions of expectedKeys to index
    // file.keys. The keys must also come in the same order.
    if (file.keys.size() != expectedKeys.size()) {
        Fail(source, std::to_string(file.keys.size()) + " keys, this game keeps " +
                         std::to_string(expectedKeys.size()));
    }
    for (std::size_t i = 0; i < expectedKeys.size(); ++i) {
        if (file.keys[i] != expectedKeys[i]) {
            Fail(source, "key " + std::to_string(i + 1) + " is \"" + file.keys[i] +
                             "\", expected \"" + expectedKeys[i] + "\"");
        }
    }
    if (file.values.size() != file.keys.size()) {
        Fail(source, std::to_string(file.values.size()) + " values for " +
                         std::to_string(file.keys.size()) + " keys");
    }
    // Recomputed from the decoded fields, not from the JSON text, so different spacing does no
    // harm while a changed key or value shows.
    if (field("checksum") != file.Checksum()) {
        Fail(source, "the checksum does not match the content (damaged or edited)");
    }
    // A matching checksum says only that the fields agree with it, not that the values are
    // numbers.
    for (std::size_t i = 0; i < file.values.size(); ++i) {
        if (!IsFiniteNumber(file.values[i])) {
            Fail(source, file.keys[i] + " is \"" + file.values[i] + "\", not a finite number");
        }
    }
    return file;
}

SnapshotFile SnapshotFile::Read(const std::filesystem::path& path,
                                const std::vector<std::string>& expectedKeys) {
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    // A failed size query passes; a missing file is then reported by the open below.
    if (!sizeError && size > MAX_FILE_SIZE) {
        Fail(path.string(), std::to_string(size) + " bytes, far more than a snapshot holds");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(path.string(), "cannot be opened: " + ErrnoText());
    }
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& failure) {
        Fail(path.string(), std::string("cannot be read: ") + failure.what());
    }
    return Decode(text, expectedKeys, path.string());
}

void SnapshotFile::WriteAtomically(const std::filesystem::path& path, const std::string& text) {
    // One fixed temporary name: a writer killed half way leaves at most this file, and the next
    // write replaces it.
    const std::filesystem::path temporary = path.string() + ".partial";
    // Made afresh, never opened through whatever lies there: in a shared folder that could be
    // a link to a file elsewhere.
    ::unlink(temporary.c_str());
    // If the unlink left something in place, or another process has made the name again, O_EXCL
    // fails the open instead of writing into it.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(temporary.string(), "cannot be created: " + ErrnoText());
    }
    std::size_t done = 0;
    while (done < text.size()) {
        // One call may take only part of the text: if 4096 of 5000 bytes are accepted, the next
        // round offers the remaining 904.
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            // Copied first, because close and unlink may overwrite errno.
            const std::string reason = ErrnoText();
            ::close(fd);
            ::unlink(temporary.c_str());
            Fail(temporary.string(), "cannot be written: " + reason);
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Synced before the rename; otherwise a power cut could leave the final name on incomplete
    // content.
    if (!SyncAndClose(fd)) {
        const std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Fail(temporary.string(), "cannot be synced: " + reason);
    }
    // The temporary file shares the target's folder, so the rename replaces the target in one step
    // and a reader opens either the old file or the new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Fail(path.string(), "cannot be replaced: " + reason);
    }
    // The rename itself is durable only once the folder is synced.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file already has its final name here, so this error means its durability is not
    // assured, not that the old content remains.
    if (folderFd < 0 || !SyncAndClose(folderFd)) {
        Fail(folder.string(), "cannot be synced: " + ErrnoText());
    }
}

std::string SnapshotFile::Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // Fills the local struct in UTC, which the closing Z in the text states, and avoids the buffer
    // that gmtime shares between threads.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace platform
