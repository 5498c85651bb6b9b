#pragma once

namespace Norvane::Excel2Json::Export {

// The interface language; the value names are the language names.
enum class EnumLanguageType : int { Chinese = 0, English = 1 };

} // namespace Norvane::Excel2Json::Export
