/*
 * Opens the zone library, looks up its entry point and keeps the answer for later calls. The
 * installation's folder is tried before the program's own, and the first library with the entry
 * point supplies the zone.
 */
#include "ZoneModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "ZoneModule.h"

namespace quorvane {

namespace {

// The folder of the running program.
std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error, so a full buffer counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return ".";
  path.resize(static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

LoadedZone Load() {
  // Static because the returned reason points into this string.
  static std::string reason;
  const std::string folder = ProgramFolder();
  for (const std::string& dir : {folder + "/" + QUORVANE_ZONE_MODULE_DIR, folder}) {
    const std::string path = dir + "/" + QUORVANE_ZONE_MODULE_NAME;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      // Keeps the first folder's error.
      if (reason.empty())
        reason = "modulo dei fusi orari non caricato: " + std::string(::dlerror());
      continue;
    }
    // Kept open: the zone and its table live in the module.
    const auto entry = reinterpret_cast<ZoneModuleEntry>(::dlsym(module, kZoneModuleEntry));
    if (entry == nullptr) {
      reason = "modulo dei fusi orari non valido: " + path;
      ::dlclose(module);
      continue;
    }
    return *entry();
  }
  return {nullptr, reason.c_str()};
}

}  // namespace

const LoadedZone& ModuleItalianTime() {
  // Load runs once even with several threads, and a failure is kept too, never retried.
  static const LoadedZone loaded = Load();
  return loaded;
}

}  // namespace quorvane
