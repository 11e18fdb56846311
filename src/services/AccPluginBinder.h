#pragma once

#include <memory>
#include <string>

#include "platform/services/AndroidRuntime.h"

namespace coil {

// The bridge to the diagnostics plugin.
class AccPluginBinder {
public:
    // The plugin's replies go to the scene object of that name.
    static void InitPlugin(const std::string& gameObjectName);
    static bool IsInitialized() { return !_appJavaObject.expired(); }

    static void GetMemoryInfo(bool forced) { Plugin()->getMemoryInfo(forced); }
    static std::string GetWebViewInfo() { return Plugin()->getWebViewVersion(); }
    static void CheckAppExitInfo() { Plugin()->checkForExitInfo(); }

private:
    static std::shared_ptr<DiagnosticsPlugin> Plugin() { return std::shared_ptr(_appJavaObject); }

    static inline std::weak_ptr<AndroidContext> _context;
    static inline std::weak_ptr<DiagnosticsPlugin> _appJavaObject;
};

}  // namespace coil
