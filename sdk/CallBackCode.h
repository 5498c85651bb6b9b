#pragma once

namespace Pelmo {

// Interstitial events from the native layer.
enum class CallBackCode { IntersOnClose = 0 };

} // namespace Pelmo
