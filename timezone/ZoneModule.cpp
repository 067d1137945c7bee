#include <type_traits>

#include "ItalianTime.h"
#include "ZoneModule.h"

extern "C" __attribute__((visibility("default"))) const quorvane::LoadedZone*
quorvane_italian_time() {
  return &quorvane::ItalianTime();
}

// The loader casts what it finds to this type.
static_assert(std::is_same_v<decltype(&quorvane_italian_time), quorvane::ZoneModuleEntry>);
