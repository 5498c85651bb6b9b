/*
 * Exercises catalogue-driven asset loading against a throwaway package folder, first through the
 * raw handles of Addressables and then through the typed AddressableHelper on top of it. Each test
 * starts loads, steps frames until the handles are done, and then reads results, errors or release
 * state. Loads never finish inside the call that starts them, so stepping has to come before any
 * check of a result. The package folder is global state shared with Resources: the fixture swaps
 * it in SetUp and puts the old one back in TearDown.
 */
#include "engine/assets/Addressables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "foundation/AddressableHelper.h"
#include "tests/engine/HttpTestServer.h"

namespace {

using engine::Addressables;
using engine::AssetPtr;
using engine::MergeMode;

// The parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read straight
// away.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps the order of the results, so comparing against a list of keys checks the order of loading
// as well as the set.
std::vector<std::string> KeysOf(const std::vector<AssetPtr>& assets) {
    std::vector<std::string> keys;
    for (auto& a : assets) keys.push_back(a->key);
    return keys;
}

// A package folder with one small content pack; the catalogue's last
// entries point at a missing file and at the test server.
class AddressablesTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Saved before SetPackageDir replaces it, since TearDown needs the earlier value.
        oldPackageDir = engine::Resources::PackageDir();
        package = testsupport::MakeTempDir("package");
        std::filesystem::path aa = std::filesystem::path(package) / "AA";
        WriteFile(aa / "Sound/attack.wav", "RIFF-attack");
        WriteFile(aa / "Sound/win.mp3", "ID3-win");
        WriteFile(aa / "US/region.txt", "US pack");
        WriteFile(aa / "Cover/US001.png", testsupport::TinyPng());
        // Lies one level above AA, exactly where the "escape" entry's "../outside.txt" leads. The
        // file exists, so that load can only fail for leaving the pack folder, not for a missing
        // file.
        WriteFile(package + "/outside.txt", "not in the pack");
        server.server().Get("/cover.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("remote bytes", "image/png");
        });
        // The server's address is spliced into the remote entries, so the server has to be up
        // before the catalogue is written. The remote key "cover/US001" differs from the local
        // "Cover/US001" only in case, and the two are separate entries.
        WriteFile(aa / "catalog.json", R"({
            "assets": [
                {"key": "Sound/attack", "file": "Sound/attack.wav", "labels": ["Sound", "short"]},
                {"key": "Sound/win", "file": "Sound/win.mp3", "labels": ["Sound"]},
                {"key": "AA/US", "file": "US/region.txt", "labels": ["region"]},
                {"key": "Cover/US001", "file": "Cover/US001.png", "labels": ["cover"]},
                {"key": "ghost", "file": "Sound/ghost.wav", "labels": ["Broken"]},
                {"key": "escape", "file": "../outside.txt", "labels": ["Broken"]}
            ],
            "remote": [
                {"key": "cover/US001", "url": ")" + server.Url("/cover.png") + R"(", "labels": ["Remote"]},
                {"key": "cover/gone", "url": ")" + server.Url("/gone.png") + R"(", "labels": ["RemoteBad"]}
            ]})");
        engine::Resources::SetPackageDir(package);
    }
    void TearDown() override {
        // The global folder is switched back before the temporary one is deleted, so Resources is
        // not left pointing at a removed folder.
        engine::Resources::SetPackageDir(oldPackageDir);
        NetTest::TearDown();
        testsupport::RemoveDir(package);
    }

    std::string oldPackageDir, package;
    testsupport::TestServer server;
};

TEST_F(AddressablesTest, LoadsOneAssetByKeyAtALaterFrame) {
    auto h = Addressables::LoadAsset("AA/US");
    EXPECT_TRUE(h.IsValid());
    EXPECT_FALSE(h.IsDone());
    ASSERT_TRUE(StepUntil([&] { return h.IsDone(); }, 5));
    ASSERT_TRUE(h.Succeeded()) << h.Error();
    AssetPtr a = h.Result();
    EXPECT_EQ(a->key, "AA/US");
    // The name comes from the file, US/region.txt without folder and extension, and not from the
    // key, whose last part is "US".
    EXPECT_EQ(a->name, "region");
    EXPECT_EQ(a->bytes, "US pack");
    EXPECT_EQ(a->labels, std::vector<std::string>{"region"});
    EXPECT_FALSE(a->remote);
}

TEST_F(AddressablesTest, LabelLoadCallsBackPerAssetBeforeItCompletes) {
    std::vector<std::string> seen;
    auto h = Addressables::LoadAssets("Sound", [&](const AssetPtr& a) { seen.push_back(a->name); });
    // Attached while the load is still pending. "done" lands last in the list, which shows that
    // completion is announced after the callbacks for the single assets.
    h.Then([&](const Addressables::Handle&) { seen.push_back("done"); });
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(StepUntil([&] { return h.IsDone(); }, 5));
    ASSERT_TRUE(h.Succeeded()) << h.Error();
    EXPECT_EQ(seen, (std::vector<std::string>{"attack", "win", "done"}));
    EXPECT_EQ(KeysOf(h.Results()), (std::vector<std::string>{"Sound/attack", "Sound/win"}));
}

TEST_F(AddressablesTest, KeyListsMergeByMode) {
    // Results come in catalogue order, not in the order of the keys asked for: "region" before
    // "Sound" still gives the two sounds first. A list may mix labels and keys, as "Sound" with
    // "Sound/win" does. UseFirst passes over "nothing", which matches no entry, takes "region" and
    // ignores "Sound".
    struct Case {
        std::vector<std::string> keys;
        MergeMode mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"region", "Sound"}, MergeMode::Union, {"Sound/attack", "Sound/win", "AA/US"}},
        {{"Sound", "short"}, MergeMode::Intersection, {"Sound/attack"}},
        {{"Sound", "Sound/win"}, MergeMode::Intersection, {"Sound/win"}},
        {{"nothing", "region", "Sound"}, MergeMode::UseFirst, {"AA/US"}},
    };
    for (const Case& c : cases) {
        auto h = Addressables::LoadAssets(c.keys, c.mode);
        ASSERT_TRUE(StepUntil([&] { return h.IsDone(); }, 5));
        ASSERT_TRUE(h.Succeeded()) << h.Error();
        EXPECT_EQ(KeysOf(h.Results()), c.expected);
    }
}

TEST_F(AddressablesTest, MissingKeysFilesAndEscapesFail) {
    std::vector<Addressables::Handle> loads = {
        Addressables::LoadAsset("no/such/key"),
        Addressables::LoadAsset("ghost"),
        Addressables::LoadAsset("escape"),
        Addressables::LoadAsset("Sound"), // a label is not a key
        Addressables::LoadAssets("Broken"),
        Addressables::LoadAssets("no-label"),
        Addressables::LoadAssets({"Sound", "region"}, MergeMode::Intersection),
    };
    // Two of the four files in this union can be read, yet the whole load fails and hands out no
    // results: one bad file is enough.
    loads.push_back(Addressables::LoadAssets({"Sound", "Broken"}, MergeMode::Union));
    // Even a key that is not in the catalogue is reported at a later frame, so callers can attach
    // their handlers before any failure arrives.
    for (auto& h : loads) EXPECT_FALSE(h.IsDone());
    ASSERT_TRUE(StepUntil([&] { return std::all_of(loads.begin(), loads.end(), [](auto& h) { return h.IsDone(); }); }, 5));
    for (auto& h : loads) {
        EXPECT_FALSE(h.Succeeded());
        EXPECT_FALSE(h.Error().empty());
        EXPECT_EQ(h.Result(), nullptr);
        EXPECT_TRUE(h.Results().empty());
    }
}

TEST_F(AddressablesTest, ReleaseDropsTheDataAndIsHarmlessTwice) {
    auto h = Addressables::LoadAssets("Sound");
    ASSERT_TRUE(StepUntil([&] { return h.IsDone(); }, 5));
    // A weak pointer, so the test itself does not keep the asset alive. Once the handle is
    // released, expiry proves that no other owner is left.
    std::weak_ptr<const engine::AddressableAsset> first = h.Results().front();
    Addressables::Release(h);
    EXPECT_TRUE(h.IsReleased());
    EXPECT_FALSE(h.Succeeded());
    EXPECT_TRUE(h.Results().empty());
    EXPECT_TRUE(first.expired()) << "the catalogue still holds a released asset";
    h.Release();
    Addressables::Handle none;
    none.Release();
    EXPECT_FALSE(none.IsValid());

    // Released while loading: no per-asset call, and it completes failed.
    int each = 0;
    auto early = Addressables::LoadAssets("Sound", [&](const AssetPtr&) { ++each; });
    // Released before the first frame step. The handle still reaches IsDone, so code waiting on it
    // does not hang.
    early.Release();
    ASSERT_TRUE(StepUntil([&] { return early.IsDone(); }, 5));
    EXPECT_FALSE(early.Succeeded());
    EXPECT_EQ(each, 0);

    // Handing back the asset of a one-asset load releases that load.
    auto one = Addressables::LoadAsset("Sound/win");
    ASSERT_TRUE(StepUntil([&] { return one.IsDone(); }, 5));
    EXPECT_TRUE(Addressables::Release(one.Result()));
    EXPECT_TRUE(one.IsReleased());
    // The load has already been let go, so there is nothing more to release and the call answers
    // false.
    EXPECT_FALSE(Addressables::Release(one.Result()));
}

TEST_F(AddressablesTest, RemoteEntriesAreDownloaded) {
    auto ok = Addressables::LoadAssets("Remote");
    auto bad = Addressables::LoadAssets("RemoteBad");
    // These loads wait for real HTTP traffic, so real time has to pass and not just game frames.
    // Nothing on the server answers /gone.png, so that load fails.
    ASSERT_TRUE(AwaitReal([&] { return ok.IsDone() && bad.IsDone(); }));
    ASSERT_TRUE(ok.Succeeded()) << ok.Error();
    EXPECT_EQ(ok.Result()->bytes, "remote bytes");
    // As with local files, the name is taken from the file in the address, /cover.png, and not
    // from the key "cover/US001".
    EXPECT_EQ(ok.Result()->name, "cover");
    EXPECT_TRUE(ok.Result()->remote);
    EXPECT_FALSE(bad.Succeeded());
}

TEST_F(AddressablesTest, TheCatalogueFollowsThePackageFolder) {
    EXPECT_TRUE(Addressables::HasKey("AA/US"));
    EXPECT_EQ(Addressables::KeysWithLabel("Sound"), (std::vector<std::string>{"Sound/attack", "Sound/win"}));

    std::string other = testsupport::MakeTempDir("package2");
    WriteFile(std::filesystem::path(other) / "AA/catalog.json",
              R"({"assets": [{"key": "AA/MX", "file": "mx.txt"}]})");
    WriteFile(std::filesystem::path(other) / "AA/mx.txt", "MX pack");
    engine::Resources::SetPackageDir(other);
    // No frame is stepped after the switch, so the key lookup has to follow the new folder at
    // once.
    EXPECT_FALSE(Addressables::HasKey("AA/US"));
    EXPECT_TRUE(Addressables::HasKey("AA/MX"));

    // No catalogue at all: nothing is found, and that is no error.
    std::string empty = testsupport::MakeTempDir("package3");
    // The key asked for next was in the previous package, so a catalogue kept from there would
    // show up as a load that succeeds.
    engine::Resources::SetPackageDir(empty);
    auto h = Addressables::LoadAsset("AA/MX");
    ASSERT_TRUE(StepUntil([&] { return h.IsDone(); }, 5));
    EXPECT_FALSE(h.Succeeded());

    // A catalogue that is there but cannot be read is an error, not "no packs".
    std::filesystem::create_directories(std::filesystem::path(empty) / "AA/catalog.json");
    engine::LogCapture log;
    // The empty folder was already current when the directory was made, so the test moves to
    // another package and back to have it looked at anew.
    engine::Resources::SetPackageDir(other);
    EXPECT_TRUE(Addressables::HasKey("AA/MX"));
    engine::Resources::SetPackageDir(empty);
    EXPECT_FALSE(Addressables::HasKey("AA/MX"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read")) << "unreadable catalogue not reported";

    // Restored first, so neither folder is current when it is removed.
    engine::Resources::SetPackageDir(package);
    testsupport::RemoveDir(other);
    testsupport::RemoveDir(empty);
}

// The typed face the game uses.
using Quillet::AddressableHelper;

TEST_F(AddressablesTest, HelperConvertsAssetsToTheAskedKind) {
    std::vector<std::string> clips;
    // The sound files hold only a few letters of text, so getting clips from them shows that the
    // conversion does not decode. A picture is decoded during the load, which is why the text of
    // "AA/US" fails as a Texture2D.
    auto sounds = AddressableHelper::LoadAssetsAsync<engine::AudioClip>(
        "Sound", [&](const std::shared_ptr<engine::AudioClip>& clip) { clips.push_back(clip->name); });
    auto text = AddressableHelper::LoadAssetAsync<std::string>("AA/US");
    auto cover = AddressableHelper::LoadAssetAsync<engine::Texture2D>("Cover/US001");
    auto notAPicture = AddressableHelper::LoadAssetAsync<engine::Texture2D>("AA/US");
    ASSERT_TRUE(StepUntil([&] { return sounds.IsDone() && text.IsDone() && cover.IsDone() && notAPicture.IsDone(); }, 5));

    EXPECT_EQ(clips, (std::vector<std::string>{"attack", "win"}));
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(sounds.Results().size(), 2u);
    EXPECT_EQ(sounds.Results()[0]->type, engine::AudioType::WAV);
    EXPECT_EQ(sounds.Results()[1]->type, engine::AudioType::MPEG);
    EXPECT_EQ(sounds.Results()[1]->bytes, "ID3-win");
    ASSERT_TRUE(text.Succeeded());
    EXPECT_EQ(*text.Result(), "US pack");
    ASSERT_TRUE(cover.Succeeded()) << cover.Error();
    EXPECT_EQ(cover.Result()->width(), 2);
    EXPECT_EQ(cover.Result()->GetPixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(cover.Result()->name, "US001");
    EXPECT_FALSE(notAPicture.Succeeded());
    EXPECT_FALSE(notAPicture.Error().empty());
}

TEST_F(AddressablesTest, HelperAutoReleaseCallsSuccessOnlyOnSuccessAndAlwaysReleases) {
    std::shared_ptr<std::string> got;
    int missCalls = 0;
    std::vector<std::string> list;
    // These calls give back no handle, so the callbacks are the only sign of the outcome. They
    // capture locals by reference and must therefore run before the test ends, which the frame
    // steps below see to.
    AddressableHelper::LoadAssetAsyncAutoRelease<std::string>("AA/US", [&](const std::shared_ptr<std::string>& t) { got = t; });
    AddressableHelper::LoadAssetAsyncAutoRelease<std::string>("no/such", [&](const std::shared_ptr<std::string>&) { ++missCalls; });
    AddressableHelper::LoadAssetsAsyncUnionAutoRelease<engine::AudioClip>(
        {"short", "region"},
        [&](const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
            for (auto& c : clips) list.push_back(c->name);
        },
        {});
    Step(3);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, "US pack");
    EXPECT_EQ(missCalls, 0);
    // The text file of "region" also comes out as a clip, since making an AudioClip does not check
    // the bytes.
    EXPECT_EQ(list, (std::vector<std::string>{"attack", "region"}));

    // A held handle, then the asset handed back: the load lets go of it.
    auto h = AddressableHelper::LoadAssetAsync<std::string>("AA/US");
    ASSERT_TRUE(StepUntil([&] { return h.IsDone(); }, 5));
    std::weak_ptr<std::string> text = h.Result();
    // The shared pointer passed in is a temporary that dies with the statement, so expiry
    // afterwards means the load has dropped its own hold on the converted text.
    AddressableHelper::Release(h.Result());
    EXPECT_TRUE(text.expired());
    EXPECT_FALSE(h.Succeeded());
    AddressableHelper::Release(h); // again: harmless
}

} // namespace
