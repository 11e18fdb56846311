/*
 * Asks fontconfig for the installed fonts of one family and style, and returns the file and index
 * of the first one listed.
 */
#include "platform/ui/paint/FontFinder.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include "platform/core/Error.h"

namespace coil {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

FontFile FindFont(const std::string& family, const std::string& style) {
    const Owned<FcPattern> pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE,
                                                  FcTypeString, style.c_str(), nullptr),
                                   FcPatternDestroy);
    const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    // Listing yields the fonts that match the pattern, whereas `FcFontMatch` would substitute the
    // nearest one.
    const Owned<FcFontSet> found(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);

    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw Error("The font {} {} is not installed", family, style);
    }
    // The path belongs to `found`, so it is copied into the result before the set is destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace coil
