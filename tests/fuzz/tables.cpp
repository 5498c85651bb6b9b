// The table file: plain JSON and the Base64 form, then the lookups the game
// makes on a set that built.
#include <exception>

#include "foundation/LanguageManager.h"
#include "foundation/tables/TableHelper.h"
#include "songs/MusicInfoExtension.h"
#include "tests/fuzz/FuzzSupport.h"

using Norvane::Excel2Json::Export::AllTables;
using Norvane::Excel2Json::Export::TableHelper;

namespace {
template <typename F>
void Quietly(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // Missing rows and bad data are documented errors.
    }
}

void Lookups() {
    const auto& t = TableHelper::AllTables();
    for (int id = 0; id < 4; ++id) {
        Quietly([&] { t.FindTableAAKeyById(id); });
        Quietly([&] { t.FindTableWeaponsByIndex(id); });
        Quietly([&] { t.FindTableLinkExampleById(id); });
        Quietly([&] { AllTables::GetLink("Weapons", "index", id); });
        LanguageManager::Instance()->GetValueToKey(id);
    }
    Quietly([&] { t.FindTableMusicTableByName("all"); });
    Quietly([&] { AllTables::GetLink("AAKey", "name", std::vector<std::string>{"US", " ", "BR"}); });
    LanguageManager::Instance()->GetValueToKey("AD");
    // Song addresses read a bad table as no row: nothing may escape them.
    MusicInfoExtension::GetWebUrl("US");
    MusicInfoExtension::LocalClipKey("US001.mp3");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string text = fuzz::Text(data, size);
    for (bool base64 : {false, true}) {
        try {
            TableHelper::CreateAllTable(text, base64);
        } catch (const std::exception&) {
            continue;
        }
        Lookups();
    }
    // Replaced sets are kept until a reset.
    TableHelper::Reset();
    return 0;
}
