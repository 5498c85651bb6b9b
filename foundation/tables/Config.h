#pragma once
#include <string>

namespace Norvane::Sheetlo {

enum class LoadMode { Resource = 0, Addressable = 1 };
enum class JsonFileType { Json = 0, Base64 = 1 };

// How the table file is loaded. Fixed at start; tests change them and
// TableHelper::Reset puts them back.
class Config {
public:
    static inline ::Norvane::Sheetlo::LoadMode LoadMode = ::Norvane::Sheetlo::LoadMode::Resource;
    static inline ::Norvane::Sheetlo::JsonFileType FileType = ::Norvane::Sheetlo::JsonFileType::Json;
    static inline std::string Address;

    static void Reset() {
        LoadMode = ::Norvane::Sheetlo::LoadMode::Resource;
        FileType = ::Norvane::Sheetlo::JsonFileType::Json;
        Address.clear();
    }
};

} // namespace Norvane::Sheetlo
