/*
 * Reads assets from a folder that is looked for relative to the program and remembered once found.
 * Reading and listing both go through Folder, and a missing folder or file is thrown as an Error.
 */
#include "platform/core/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_filesystem.h>

#include "platform/core/Error.h"

namespace coil::assets {
namespace {

namespace fs = std::filesystem;

fs::path FindFolder() {
    // SDL allocates this path, so it has to be released with SDL_free. If it is null, the search
    // starts from the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path programs = base ? base.get() : ".";
    for (const char* place : {"assets", "../share/coil/assets"}) {
        if (fs::is_directory(programs / place)) return programs / place;
    }
    throw Error("The assets folder is missing from {}", programs.string());
}

const fs::path& Folder() {
    static const fs::path folder = FindFolder();
    return folder;
}

}  // namespace

std::string ReadText(std::string_view path) {
    const std::ifstream file(Folder() / path, std::ios::binary);
    std::ostringstream text;
    // Streaming a file without content sets the fail bit, which is how an empty asset is noticed.
    if (!file || !(text << file.rdbuf())) throw Error("{}: the asset is missing or empty", path);
    return text.str();
}

Json ReadJson(std::string_view path) {
    return Json::Parse(ReadText(path), path);
}

std::vector<std::string> List(std::string_view folder) {
    std::error_code failure;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder() / folder, failure)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem());
    }
    if (failure) throw Error("{}: the asset folder is missing", folder);
    // Directory iteration has no specified order, so the names are sorted to give a stable list.
    std::ranges::sort(names);
    return names;
}

}  // namespace coil::assets
