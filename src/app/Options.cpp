/*
 * Turns command-line flags into an `EngineSetup`. The callbacks registered on the parser write
 * into the `Options` object during the parse, so it must outlive that parse, and the setup methods
 * are of use only after it. A value that does not fit throws a validation error, which
 * `RunProgram` turns into a log line and an exit code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "platform/core/ParseNumber.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFile.h"

namespace coil {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kBadFlagExit = 2;

// Cuts at the first separator, so "a=b=c" gives "a" and "b=c". Without one, the whole text comes
// first and the second part is empty. Both views point into the text and must not outlive it.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

Vec2 ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        // A side that does not parse becomes 0, which is below the smallest side and so fails the
        // same range check.
        const int pixels = ParseNumber<int>(digits).value_or(0);
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw CLI::ValidationError(
            fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    };
    const auto [width, height] = SplitAt(text, 'x');
    return {side(width), side(height)};
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    throw CLI::ValidationError("expected a whole number that is not negative");
}

DeviceKind ParsePlatform(std::string_view name) {
    if (name == "android") return DeviceKind::Android;
    if (name == "ios") return DeviceKind::Ios;
    if (name == "desktop") return DeviceKind::Desktop;
    throw CLI::ValidationError("expected android, ios or desktop");
}

void AddRemoteValue(LocalPublisher::Settings& settings, std::string_view text) {
    const auto [key, digits] = SplitAt(text, '=');
    const auto value = ParseNumber<int>(digits);
    if (key.empty() || !value) throw CLI::ValidationError("expected KEY=INT");
    // A key given twice keeps the later value.
    settings.remote[std::string(key)] = *value;
}

}  // namespace

void Options::AddFlagsTo(CLI::App& app) {
    const auto option = [&app](const char* name, const char* value, const char* help, auto take) {
        return app.add_option(name)->description(help)->type_name(value)->each(take);
    };
    app.set_version_flag("--version", "Coil " COIL_VERSION);
    option("--data-dir", "DIR", "Keep the save and the reports here",
           [this](const std::string& text) { dataDir = text; });
    option("--size", "WxH", "The size of the picture (540x960)",
           [this](const std::string& text) { size = ParseSize(text); });
    option("--seed", "N", "Seed the random numbers",
           [this](const std::string& text) { seed = ParseSeed(text); });
    option("--platform", "NAME", "Play as on android, ios or desktop (desktop)",
           [this](const std::string& text) { platform = ParsePlatform(text); });
    // `take_all` keeps each occurrence, so the flag can be repeated with one pair at a time.
    option("--remote", "KEY=INT", "Set a value of the remote configuration", [this](const std::string& text) {
        AddRemoteValue(publisher, text);
    })->take_all();
    app.add_flag("--editor", editor, "Take the development paths, as inside an editor");
    app.add_flag_callback(
        "--no-videos", [this] { publisher.hasVideos = false; }, "Have no rewarded videos to show");
}

EngineSetup Options::Setup() const {
    return {.seed = seed,
            .device = platform,
            .inEditor = editor,
            .screenSize = size,
            .services = LocalServices(publisher)};
}

EngineSetup Options::SetupFor(const DataFolder& folder) const {
    EngineSetup setup = Setup();
    setup.store = std::make_shared<SaveFile>(folder.Path());
    // The services are built a second time, now with a journal in the folder, because those from
    // `Setup` have none.
    setup.services = LocalServices(publisher, FileJournal(folder.Path()));
    return setup;
}

// The order of the handlers matters, from the most derived type to the base. Requests for help or
// the version arrive as `Success`, which is itself a `ParseError`: were that caught first,
// `--help` would log an error and exit with 2. The program runs inside the same `try`, so what it
// throws ends as one line too.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    } catch (const CLI::ParseError& failure) {
        Log::Error("{}", failure.what());
        return kBadFlagExit;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace coil
