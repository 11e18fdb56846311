#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <array>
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

namespace fs = std::filesystem;

fs::path UsualPlace() {
    const std::unique_ptr<char, decltype(&SDL_free)> place(SDL_GetPrefPath("", "Coil"), SDL_free);
    if (!place) throw Error("There is no folder to save in; name one with --data-dir");
    return place.get();
}

fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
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
    const fs::path lockFile = path / "lock";
    const bool writable = access(path.c_str(), W_OK) == 0;
    if (writable && IsStray(lockFile)) {
        Log::Warning("Something stood where the lock file is made. It is kept as {}",
                     SetAside(lockFile, std::array{""}));
    }
    // Opened for writing: where the folder is shared over a network, a lock can be taken only on such a
    // file.
    lock = writable ? open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (lock < 0) refuse(std::strerror(errno));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        close(lock);
        if (failure == EWOULDBLOCK) throw InUse(path);
        throw Error("The data folder {} cannot be locked: {}", path.string(), std::strerror(failure));
    }
    // The folder is held as well, so that a game finds another one even after the lock file has been
    // deleted under it, before it so much as looks at the save. Where folders cannot be locked, as over a
    // network, the lock file alone turns a second game away.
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

bool DataFolder::Present(const fs::path& entry) {
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(entry, failure);
    if (status.type() == fs::file_type::not_found) return false;
    if (failure) throw Error("{} cannot be looked at: {}", entry.string(), failure.message());
    return true;
}

bool DataFolder::IsStray(const fs::path& entry) {
    std::error_code ignored;
    return Present(entry) && !fs::is_regular_file(fs::status(entry, ignored));
}

std::string DataFolder::SetAside(const fs::path& entry, std::span<const char* const> endings) {
    // What is kept from an earlier fault must not be overwritten, nor block the move. The names are
    // finite, and each is looked at once.
    static constexpr std::array kTaken{"", "-wal", "-journal", "-shm"};
    fs::path aside;
    for (int number = 1; aside.empty(); ++number) {
        aside = entry.parent_path() / fmt::format("save.damaged-{}.db", number);
        if (std::ranges::any_of(kTaken, [&](const char* ending) { return Present(Beside(aside, ending)); }))
            aside.clear();
    }
    std::string kept;
    for (const char* ending : endings) {
        if (!Present(Beside(entry, ending))) continue;
        std::error_code failure;
        fs::rename(Beside(entry, ending), Beside(aside, ending), failure);
        if (failure)
            throw Error("{} cannot be set aside: {}", Beside(entry, ending).string(), failure.message());
        kept += fmt::format("{}{}", kept.empty() ? "" : " and ", Beside(aside, ending).string());
    }
    return kept;
}

DataFolder::~DataFolder() {
    if (folderLock >= 0) close(folderLock);
    close(lock);
}

}  // namespace coil
