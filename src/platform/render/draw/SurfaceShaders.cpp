/*
 * Turns a variant into preprocessor defines, compiles a program from them on first request, and
 * keeps it in a map for later requests.
 */
#include "platform/render/draw/SurfaceShaders.h"

namespace coil {
namespace {

// In the order of their enumerations.
constexpr std::string_view kPatterns[] = {"PLAIN",  "CHECKER", "STRIPES", "SPOTS", "DIAMONDS", "ZIGZAG",
                                          "SCALES", "STARS",   "RAINBOW", "WATER", "LAVA"};
constexpr std::string_view kKinds[] = {"MESH", "FIGURE", "TUBE"};
constexpr std::string_view kFinishes[] = {"MATTE", "SHINY", "TINY"};

// The arrays are indexed by enum value, so a new enumerator needs its string at the same position.
// A checkered matte mesh gets CHECKER, MESH, MATTE and PATTERNED, plus the two limits.
std::string DefinesOf(const SurfaceVariant& variant) {
    return fmt::format(
        "#define {}\n#define {}\n#define {}\n#define MOST_LIMBS {}\n#define MOST_CLIPS {}\n{}\n{}",
        kPatterns[static_cast<int>(variant.pattern)], kKinds[static_cast<int>(variant.kind)],
        kFinishes[static_cast<int>(variant.finish)], Figure::kMostLimbs, Figure::kMostClips,
        variant.pattern == Pattern::None ? "" : "#define PATTERNED",
        variant.givesWay ? "#define GIVES_WAY" : "");
}

}  // namespace

SurfaceShaders::SurfaceShaders() {
    For({.pattern = Pattern::Checker});
    For({.pattern = Pattern::Water});
    For({.kind = Model::Kind::Figure, .finish = SurfaceVariant::Finish::Tiny});
}

const gl::Program& SurfaceShaders::For(const SurfaceVariant& variant) {
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;
    // Built in place, since a program can be neither copied nor moved. Map nodes stay put, so
    // references handed out earlier survive later insertions.
    return programs.try_emplace(variant, "surface.vert", "surface.frag", DefinesOf(variant)).first->second;
}

}  // namespace coil
