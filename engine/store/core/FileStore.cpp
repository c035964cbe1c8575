/*
 * Checks, reads, deletes and replaces whole files under directory_, resolving each name through
 * PathOf. Failures of Exists and Delete are swallowed, while Read and WriteAtomically turn errno
 * into a message if the caller passed error. A replacement goes through a neighbour named after
 * the target plus .tmp: write, fsync, close, rename, then fsync the folder.
 */
#include "engine/store/core/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Reads errno, so it has to run before another call can overwrite it; WriteAtomically therefore
// calls it ahead of close and unlink.
void SetError(std::string* error, const std::string& what) {
    if (error) {
        *error = what + ": " + std::strerror(errno);
    }
}

bool WriteAll(int fd, const Bytes& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        // write may take fewer bytes than asked: if 4 of 10 are accepted, the next pass sends the
        // remaining 6 from offset 4.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool FileStore::Exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name), ignored);
}

void FileStore::Delete(const std::string& name) const {
    std::error_code ignored;
    std::filesystem::remove(PathOf(name), ignored);
}

std::optional<Bytes> FileStore::Read(const std::string& name, std::string* error) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + PathOf(name).string());
        return std::nullopt;
    }
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + PathOf(name).string());
        return std::nullopt;
    }
    return data;
}

bool FileStore::WriteAtomically(const std::string& name, const Bytes& data,
                                std::string* error) const {
    std::error_code ignored;
    // A failure here is ignored because a folder that is still missing makes the open below fail
    // and report it.
    std::filesystem::create_directories(directory_, ignored);
    const auto target = PathOf(name);
    const auto temporary = PathOf(name + ".tmp");
    // The temporary sits beside the target because rename cannot cross file systems. O_TRUNC drops
    // whatever an interrupted write left there.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, "cannot create " + temporary.string());
        return false;
    }
    const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) {
        SetError(error, "cannot write " + temporary.string());
    }
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        if (ok) {
            SetError(error, "cannot replace " + target.string());
        }
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (const int dirFd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace engine
