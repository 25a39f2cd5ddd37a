#pragma once

#include <cstddef>
#include <filesystem>

namespace platform {

// A file read-only in memory, mapped rather than read: only the parts that are read take
// memory, and those are the system's file cache, which it can drop and read again. Empty when
// the file cannot be opened or mapped (or is empty).
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

private:
    void Release();

    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace platform
