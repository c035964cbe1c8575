/*
 * Reads and replaces whole files in one folder through POSIX calls, reporting failure by return
 * value and an optional message. A read checks type and size on the opened descriptor before
 * taking the bytes, and checks the size again as they arrive. A write goes to a temporary name
 * beside the target, is synced if asked, and takes the target's place by rename; the temporary is
 * unlinked if writing or renaming fails.
 */
#include "engine/store/core/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Takes the reason from errno, so it must run before another system call can overwrite it.
void SetError(std::string* error, const std::string& what) {
    if (error) {
        *error = what + ": " + std::strerror(errno);
    }
}

bool WriteAll(int fd, const Bytes& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Everything up to the end, or one byte past the limit; nothing when reading failed.
std::optional<Bytes> ReadAll(int fd, std::size_t expected, std::uintmax_t limit) {
    Bytes data;
    data.reserve(expected);
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (n == 0) {
            return data;
        }
        data.insert(data.end(), chunk, chunk + n);
        // Checked after a whole chunk, so the result may pass the limit by up to 65536 bytes; Read
        // sees the excess and drops the data.
        if (data.size() > limit) {
            return data;
        }
    }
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

std::optional<Bytes> FileStore::Read(const std::string& name, std::string* error,
                                     std::uintmax_t maxBytes) const {
    const auto path = PathOf(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open " + path.string());
        return std::nullopt;
    }
    struct stat info {};
    std::optional<Bytes> data;
    // Asking the descriptor rather than the path ties the answer to the very file that is read,
    // even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        SetError(error, "cannot read " + path.string());
    } else if (!S_ISREG(info.st_mode)) {
        if (error) {
            *error = path.string() + " is not a file";
        }
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        if (error) {
            *error = path.string() + " is " + std::to_string(info.st_size) +
                     " bytes, more than the " + std::to_string(maxBytes) + " it may be";
        }
    } else {
        // The size only reserves memory here: the file may have grown since fstat, and ReadAll
        // goes by what it actually reads.
        data = ReadAll(fd, static_cast<std::size_t>(info.st_size), maxBytes);
        if (!data) {
            SetError(error, "cannot read " + path.string());
        } else if (data->size() > maxBytes) {
            data.reset();
            if (error) {
                *error = path.string() + " grew past " + std::to_string(maxBytes) +
                         " bytes while it was read";
            }
        }
    }
    ::close(fd);
    return data;
}

bool FileStore::WriteAtomically(const std::string& name, const Bytes& data, std::string* error,
                                Durability durability) const {
    std::error_code ignored;
    std::filesystem::create_directories(directory_, ignored);
    const auto target = PathOf(name);
    const auto temporary = PathOf(name + ".tmp");
    // A new file, never one that stood there: removing the name drops a link, not its target.
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail if the name was taken again after the unlink. Mode 0600 leaves
    // the file to its owner, and the target gets that mode through the rename.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, "cannot create " + temporary.string());
        return false;
    }
    const bool durable = durability == Durability::PowerCut;
    // The sync comes before the rename; the other way round, a power cut could leave the target's
    // name on a file whose bytes never reached the disk.
    const bool ok = WriteAll(fd, data) && (!durable || ::fsync(fd) == 0);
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
    if (!durable) {
        return true;
    }
    // The new name is recorded in the folder, which syncing the file itself does not cover.
    if (const int dirFd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace engine
