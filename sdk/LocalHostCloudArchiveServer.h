#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "sdk/CloudArchiveGetDateResult.h"
#include "sdk/CloudArchiveGetKeysResult.h"
#include "sdk/LocalHostCloudArchive.h"

namespace Pelmo {

// The cloud archive kept on the device: the whole archive as one plain JSON
// text in the preference below, written at once on every change. Simulation
// mode (IsVornEditor) mimics a server instead: writes go to a working copy
// that a periodic sync copies over.
class LocalHostCloudArchiveServer : public engine::Component {
public:
    static constexpr const char* kPrefsKey = "PELMO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";
    static constexpr const char* kObjectName = "本地云存档模拟";
    static constexpr std::int64_t kMaxContentBytes = 64512; // of UTF-16

    // Finds or creates the persistent object with the component.
    static LocalHostCloudArchiveServer* Instance();

    bool WantsFrameSteps() const override { return IsVornEditor && IsRunning; }
    void Update() override;

    // Loads the archive (an empty one when the stored text is blank or does
    // not parse); an interval below 1 s means 5 s.
    void StartServer(float autoSyncTime);

    // Throws std::invalid_argument for a version below 1, a key or content
    // that is not valid UTF-8 or a content above 64512 bytes of UTF-16;
    // nothing is kept then.
    void SetData(const std::string& key, std::int64_t version, const std::string& content);
    void GetData(const std::string& key, const std::function<void(const CloudArchiveGetDateResult&)>& success,
                 const std::function<void(const std::string&)>& fail);
    void GetKeys(const std::function<void(const CloudArchiveGetKeysResult&)>& success,
                 const std::function<void(const std::string&)>& fail);
    void UploadSync();

    // The size of the text in UTF-16 (an invalid UTF-8 byte counts as one
    // replacement character).
    static std::int64_t Utf16ByteCount(const std::string& utf8);

    LocalHostCloudArchive Cloud;
    LocalHostCloudArchive Cache;
    float AutoSyncTime = 30;
    bool IsRunning = false;
    bool Modify = false;
    float CurrentTime = 0;
    bool IsVornEditor = false;

private:
    void Save();
    void Sync();
};

} // namespace Pelmo
