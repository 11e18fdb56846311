#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace coil {

// The engine log. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    // While one of these lives, lines go to its sink instead of standard error.
    class Redirect {
    public:
        explicit Redirect(Sink sink);
        ~Redirect();
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        Sink previous;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    // The default sink.
    static void Print(Level level, std::string_view line);
    // Errors logged since the program started.
    static int ErrorCount();

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace coil
