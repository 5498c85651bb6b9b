/*
 * Numbers four equipment kinds from 1, so zero names none.
 */
#pragma once

namespace Norvane::Excel2Json::Export {

enum class EnumEnumExample : int { Weapon = 1, Armor = 2, Accessory = 3, Belt = 4 };

} // namespace Norvane::Excel2Json::Export
