#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Error.h"

namespace coil {
namespace {

std::filesystem::path UsualPlace() {
    const std::unique_ptr<char, decltype(&SDL_free)> place(SDL_GetPrefPath("", "Coil"), SDL_free);
    if (!place) throw Error("There is no folder to save in; name one with --data-dir");
    return place.get();
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path wanted)
    : path(wanted.empty() ? UsualPlace() : absolute(wanted)) {
    const auto refuse = [this](std::string_view reason) {
        throw Error("The data folder {} cannot be written: {}", path.string(), reason);
    };
    std::error_code failure;
    create_directories(path, failure);
    if (failure && is_symlink(symlink_status(path))) {
        refuse(fmt::format("it is a link to {}, which is missing", read_symlink(path).string()));
    }
    if (failure) refuse(failure.message());
    // Opened for writing: where the folder is shared over a network, a lock can be taken only on such a
    // file.
    lock = access(path.c_str(), W_OK) == 0 ? open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)
                                           : -1;
    if (lock < 0) refuse(std::strerror(errno));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        close(lock);
        if (failure == EWOULDBLOCK) throw InUse(path);
        throw Error("The data folder {} cannot be locked: {}", path.string(), std::strerror(failure));
    }
    // The folder is held as well, so that a game finds another one even after the lock file has been
    // deleted under it, before it so much as looks at the save. Where folders cannot be locked, as over a
    // network, the save's own lock still turns a second game away.
    folderLock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        close(folderLock);
        folderLock = -1;
        if (failure == EWOULDBLOCK) {
            close(lock);
            throw InUse(path);
        }
    }
    // A limit on file sizes should fail a write, like a full disk, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

Error DataFolder::InUse(const std::filesystem::path& folder) {
    return Error("Another game is already running on the data folder {}", folder.string());
}

DataFolder::~DataFolder() {
    if (folderLock >= 0) close(folderLock);
    close(lock);
}

}  // namespace coil
