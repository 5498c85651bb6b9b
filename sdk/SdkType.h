#pragma once

namespace Pelmo {

// Kinds of native SDK; not used by this build.
enum class SdkType { None = 0, Tesk = 1, Google = 2, IOS = 3, ByteDance = 4, WeChat = 5, ByteDanceIOS = 6 };

} // namespace Pelmo
