/*
 * Reports a contract failure either by ending the process with a message on standard error or, for
 * a refusal outside the sanitizer build, by throwing.
 */
#include "engine/core/Contract.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine::contract {

void Broken(const std::string& what) {
    std::fprintf(stderr, "beatlane: broken contract: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void Refused(const std::string& what) {
#if BEATLANE_CONTRACTS
    Broken(what);
#else
    throw std::logic_error(what);
#endif
}

} // namespace engine::contract
