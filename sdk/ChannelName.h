#pragma once

namespace Pelmo {

// Identifiers of outside store and advertising channels. No code of this
// build uses them; only "none" is known here.
enum class ChannelName { Unknown = -1 };

} // namespace Pelmo
