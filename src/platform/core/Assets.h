#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

// The files of the assets folder, by their path inside it. The folder is found from where the program
// is, whatever the working folder. A file that is missing or malformed throws an `Error` that names it.
namespace coil::assets {

std::string ReadText(std::string_view path);
Json ReadJson(std::string_view path);
// The names of a folder's files without their endings, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace coil::assets
