/*
 * Passes the release of an untyped load to the handle itself.
 */
#include "foundation/AddressableHelper.h"

namespace Quillet {

void AddressableHelper::Release(engine::Addressables::Handle& handle) { handle.Release(); }

} // namespace Quillet
