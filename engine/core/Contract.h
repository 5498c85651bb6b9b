#pragma once
#include <string>

namespace engine {

// The engine's contracts (main thread only, a live Ref dereferenced). The
// sanitizer build stops at a broken one, so the test that broke it fails at
// the spot with a stack trace.
namespace contract {
// Prints what was broken and aborts.
[[noreturn]] void Broken(const std::string& what);
// Aborts in the sanitizer build; elsewhere throws std::logic_error, which
// the step's exception boundary logs.
[[noreturn]] void Refused(const std::string& what);
} // namespace contract

} // namespace engine

#if defined(BEATLANE_SANITIZE)
#define BEATLANE_CONTRACTS 1
#define BEATLANE_ASSERT(condition, what) ((condition) ? void(0) : ::engine::contract::Broken(what))
#else
#define BEATLANE_CONTRACTS 0
#define BEATLANE_ASSERT(condition, what) ((void)0)
#endif
