/*
 * Holds the context and the plugin weakly, so InitPlugin fetches either again once it has expired;
 * calling an expired plugin throws std::bad_weak_ptr.
 */
#include "services/AccPluginBinder.h"

#include "platform/services/Services.h"

namespace coil {

void AccPluginBinder::InitPlugin(const std::string& gameObjectName) {
    AndroidRuntime& runtime = Services::GetAndroidRuntime();
    if (_context.expired()) _context = runtime.ApplicationContext();
    if (_appJavaObject.expired()) _appJavaObject = runtime.CreateDiagnosticsPlugin();
    Plugin()->init(*std::shared_ptr(_context), gameObjectName);
}

}  // namespace coil
