// The cloud archive: the stored text as the store reads it at start, and
// writes of the input's pieces as keys and contents.
#include <stdexcept>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/prefs/Prefs.h"
#include "sdk/LocalHostCloudArchive.h"
#include "sdk/LocalHostCloudArchiveServer.h"
#include "tests/fuzz/FuzzSupport.h"

using Pelmo::LocalHostCloudArchive;
using Pelmo::LocalHostCloudArchiveServer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string text = fuzz::Text(data, size);
    // What reads back writes out as the same archive.
    if (auto archive = LocalHostCloudArchive::FromJson(text)) {
        auto again = LocalHostCloudArchive::FromJson(archive->ToJson());
        if (!again || again->Data != archive->Data) fuzz::Fail("the archive does not read back as written");
    }

    engine::Prefs::SetString(LocalHostCloudArchiveServer::kPrefsKey, text);
    LocalHostCloudArchiveServer* server = LocalHostCloudArchiveServer::Instance();
    server->StartServer(30);
    FuzzedDataProvider in(data, size);
    while (in.remaining_bytes() > 0) {
        std::string key = in.ConsumeRandomLengthString(16);
        std::int64_t version = in.ConsumeIntegralInRange<std::int64_t>(-1, 3);
        std::string content = in.ConsumeRandomLengthString(256);
        try {
            server->SetData(key, version, content);
        } catch (const std::invalid_argument&) {
            // A version below 1 or a content too large: documented.
        }
        server->GetData(key, [](const auto&) {}, [](const std::string&) {});
    }
    server->GetKeys([](const auto&) {}, [](const std::string&) {});
    server->UploadSync();
    engine::Prefs::DeleteKey(LocalHostCloudArchiveServer::kPrefsKey);
    return 0;
}
