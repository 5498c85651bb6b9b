#pragma once

namespace Pelmo {

enum class BannerType { Bottom = 0, Top = 1 };

} // namespace Pelmo
