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
    // The folder itself is locked: a lock file could be deleted under a running game, and the next one
    // would make another.
    lock = access(path.c_str(), W_OK) == 0 ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (lock < 0) refuse(std::strerror(errno));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw Error("Another game is already running on the data folder {}", path.string());
    }
    // A limit on file sizes should fail a write, like a full disk, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

DataFolder::~DataFolder() {
    close(lock);
}

}  // namespace coil
