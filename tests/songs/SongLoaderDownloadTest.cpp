/*
 * Runs the three song loaders against a real local HTTP server and a local pack, and checks where
 * an asset comes from, who is told, and what stays in memory and on disk. Request maps a Kind to
 * its loader and records the answer in an Outcome, which lets one scenario run for audio, covers
 * and beat maps alike. Cache files are written in the background, so tests wait for the tasks with
 * Await and then call SettleWrites before judging the folder. A new Loaders object stands for a
 * new start: its memory is empty, while the cache folder is still there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/files/Files.h"
#include "songs/CoverLoader.h"
#include "songs/MusicJsonLoader.h"
#include "songs/SongClipsLoader.h"
#include "tests/songs/SongLoaderFixture.h"

namespace {

namespace fs = std::filesystem;
using songloadertest::Song;
using songloadertest::SongLoaderTest;
using songloadertest::WriteFile;

enum class Kind { Audio, Cover, BeatMap };

// A silent 44.1 kHz mono WAV of exactly `bytes` bytes: a large body the
// audio decoder still reads.
std::string SilentWav(std::uint32_t bytes) {
    std::string wav = testsupport::MakeWav({}, 44100); // the 44-byte header
    // `bytes` must be at least the header's 44, since the subtraction is unsigned; exactly 44
    // gives a valid header with no samples.
    const std::uint32_t data = bytes - static_cast<std::uint32_t>(wav.size());
    // Stores a 32-bit value with its lowest byte first, as WAV requires: 800 is 0x320 and becomes
    // the bytes 20 03 00 00.
    auto put = [&wav](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // The size at offset 4 counts what follows the first 8 bytes, which is 36 more header bytes
    // plus the data; offset 40 holds the data length alone. A file of 844 bytes gets 836 and 800.
    put(4, 36 + data);
    put(40, data);
    wav.append(data, '\0');
    return wav;
}

struct Loaders {
    SongClipsLoader clips;
    CoverLoader covers;
    MusicJsonLoader jsons;
};

// What one request ended with: the asset as text (audio bytes, picture size,
// beat-map text), or a failure.
struct Outcome {
    // Counters rather than flags, so a callback that runs twice for one request is noticed.
    int successes = 0;
    int fails = 0;
    std::string got;
    // Kept only to compare identity, never dereferenced. It stays null for beat maps, which are
    // delivered as text.
    const void* object = nullptr;
};

class SongLoaderDownloadTest : public SongLoaderTest {
protected:
    static const char* Name(Kind k) { return k == Kind::Audio ? "audio" : k == Kind::Cover ? "cover" : "beat map"; }
    std::string Path(Kind k) const {
        return k == Kind::Audio ? "/bgm/US004.mp3" : k == Kind::Cover ? "/fm/US004.png" : "/musicjson/US/US004.json";
    }
    std::string Cache(Kind k) const {
        return k == Kind::Audio ? CacheFile("bgm", "US004.mp3")
               : k == Kind::Cover ? CacheFile("fm", "US004.png")
                                  : CacheFile("json", "US004.json");
    }
    // What Outcome::got should hold after a success. For a cover that is the decoded size, not the
    // file's bytes, so checks of the cache file use TinyPng() instead.
    static std::string Served(Kind k) {
        return k == Kind::Audio ? songloadertest::WebAudio() : k == Kind::Cover ? "2x1" : songloadertest::kBeatMap;
    }

    // Requests the song's asset of that kind (the cover loader has no fail
    // callback: its failure shows only in the task).
    engine::AsyncOp<> Request(Loaders& l, Kind k, const MusicItem& item, Outcome& out) {
        // The callbacks write through a reference to `out`, so the Outcome has to outlive the
        // request.
        switch (k) {
        case Kind::Audio:
            return l.clips.LoadClipAsync(
                MusicClipInfo(item),
                [&out](const SongClipsLoader::Clip& c) {
                    ++out.successes;
                    out.got = c->bytes;
                    out.object = c.get();
                },
                {}, 0, [&out] { ++out.fails; });
        case Kind::Cover:
            return l.covers.LoadTextureAsync(CoverInfo(item), [&out](const CoverLoader::Texture& t) {
                ++out.successes;
                // The size is known only once the picture has been decoded, so this text also
                // shows that decoding worked.
                out.got = std::to_string(t->width()) + "x" + std::to_string(t->height());
                out.object = t.get();
            });
        case Kind::BeatMap:
            return l.jsons.LoadJsonAsync(
                MusicJsonInfo(item),
                [&out](const std::string& text) {
                    ++out.successes;
                    out.got = text;
                },
                [&out] { ++out.fails; });
        }
        return {};
    }

    // True once the tasks are done, whether they succeeded or failed, and false when the time runs
    // out. Callers therefore assert on this first and check Succeeded() separately.
    bool Await(const std::vector<engine::AsyncOp<>>& tasks, double seconds = 10) {
        return AwaitReal(
            [&] {
                for (auto& t : tasks)
                    if (!t.IsDone()) return false;
                return true;
            },
            seconds);
    }

    // Waits for the background cache writes.
    void SettleWrites() {
        engine::Files::Flush();
        Step();
    }

    static std::vector<std::string> FilesIn(const std::string& folder) {
        std::vector<std::string> names;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception; after a failed download the cache folder may never have been created.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
        return names;
    }

    static constexpr Kind kKinds[] = {Kind::Audio, Kind::Cover, Kind::BeatMap};
};

TEST_F(SongLoaderDownloadTest, TheFirstRequestDownloadsAndCachesLaterOnesUseMemoryThenTheCacheFile) {
    for (Kind k : kKinds) {
        SCOPED_TRACE(Name(k));
        Loaders first;
        Outcome a;
        auto task = Request(first, k, Web(), a);
        ASSERT_TRUE(Await({task}));
        EXPECT_TRUE(task.Succeeded()) << task.Error();
        EXPECT_EQ(a.successes, 1);
        EXPECT_EQ(a.got, Served(k));
        EXPECT_EQ(Hits(Path(k)), 1);
        SettleWrites();
        std::string served = k == Kind::Cover ? testsupport::TinyPng() : Served(k);
        EXPECT_EQ(engine::Files::ReadAll(Cache(k)).value_or("<none>"), served);
        // Read after the writes have settled, so a different time later on can only come from a
        // second write.
        auto written = fs::last_write_time(Cache(k));

        Outcome again;
        // There is no Await here on purpose: the answer from memory must be complete when the call
        // returns.
        auto memory = Request(first, k, Web(), again);
        EXPECT_TRUE(memory.Succeeded()) << "a song in memory is answered inside the call";
        EXPECT_EQ(again.object, a.object);

        // A new start: memory is empty, the cache file answers.
        Loaders second;
        Outcome fromCache;
        auto cached = Request(second, k, Web(), fromCache);
        ASSERT_TRUE(Await({cached}));
        EXPECT_TRUE(cached.Succeeded());
        EXPECT_EQ(fromCache.got, Served(k));
        // Still the one hit from the first loader, so the second one did not go to the server.
        EXPECT_EQ(Hits(Path(k)), 1) << "the cache file was not used";
        SettleWrites();
        EXPECT_EQ(fs::last_write_time(Cache(k)), written) << "the cache file was written again";
    }
}

TEST_F(SongLoaderDownloadTest, RequestsForTheSameSongShareOneDownload) {
    for (Kind k : kKinds) {
        SCOPED_TRACE(Name(k));
        Loaders l;
        Outcome a, b;
        auto first = Request(l, k, Web(), a);
        // Made before anything is awaited, while the first request is still open, so it has to
        // join that download rather than start another.
        auto second = Request(l, k, Web(), b);
        ASSERT_TRUE(Await({first, second}));
        EXPECT_EQ(Hits(Path(k)), 1);
        EXPECT_EQ(a.successes, 1);
        EXPECT_EQ(b.successes, 1);
        EXPECT_EQ(a.got, b.got);
        if (k != Kind::BeatMap) {
            EXPECT_EQ(a.object, b.object) << "both requests get the same object";
        }
        SettleWrites();
        // A single file means that no temporary file and no second copy were left beside it.
        EXPECT_EQ(FilesIn(fs::path(Cache(k)).parent_path()).size(), 1u);
        ResetHits();
    }
    // The song id names the clip (the sound service keys clip use by it).
    Loaders l;
    std::string name;
    // The loop above has already cached this audio, so the name is checked on a clip that a new
    // loader can take from its cache file: the song id, without ".mp3".
    auto t = l.clips.LoadClipAsync(MusicClipInfo(Web()), [&](const SongClipsLoader::Clip& c) { name = c->name; });
    ASSERT_TRUE(Await({t}));
    EXPECT_EQ(name, "US004");
}

TEST_F(SongLoaderDownloadTest, AnEmptyOrUnreadableCacheFileIsFetchedAgain) {
    struct Case {
        Kind kind;
        std::string content;
    };
    // The last case is valid JSON but not a list of beats, so being parseable is not enough for a
    // cached beat map to be accepted.
    const Case cases[] = {
        {Kind::Audio, ""},
        {Kind::Cover, ""},
        {Kind::BeatMap, ""},
        {Kind::Audio, "ID3 half a song"},
        {Kind::Cover, "half a picture"},
        {Kind::BeatMap, R"([{"time": 500, "pressK)"},
        {Kind::BeatMap, R"({"error": "not found"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + " \"" + c.content + "\"");
        // The same kind comes up in several cases and the hits add up per path, so they are
        // cleared to let each case expect exactly one.
        ResetHits();
        WriteFile(Cache(c.kind), c.content);
        Loaders l;
        Outcome out;
        auto task = Request(l, c.kind, Web(), out);
        ASSERT_TRUE(Await({task}));
        EXPECT_TRUE(task.Succeeded()) << task.Error();
        EXPECT_EQ(out.got, Served(c.kind));
        EXPECT_EQ(Hits(Path(c.kind)), 1);
        SettleWrites();
        std::string served = c.kind == Kind::Cover ? testsupport::TinyPng() : Served(c.kind);
        // The download must also replace the bad file; otherwise the next start would stumble over
        // it again.
        EXPECT_EQ(engine::Files::ReadAll(Cache(c.kind)).value_or("<none>"), served);
    }
}

// A download is kept only when it is a whole sound or picture of the kind
// its address names; anything else fails its request and is not cached.
TEST_F(SongLoaderDownloadTest, OnlyAWholeSoundOrPictureOfTheNamedKindIsCached) {
    // The file really holds 800 data bytes, but its length field, bytes 40 to 43, is set to
    // 0xffffffff, or 4294967295. The declared length must be checked against what arrived.
    std::string forged = SilentWav(44 + 800);
    forged[40] = forged[41] = forged[42] = static_cast<char>(0xff); // a data chunk of 4 GB
    forged[43] = static_cast<char>(0xff);
    struct Case {
        const char* name;
        std::string file;
        std::string body;
        bool kept;
    };
    // The damaged PNG keeps its first 40 bytes, which include the 8-byte signature and the 25-byte
    // IHDR chunk, so a check of the file's start alone would accept it. The misnamed files are
    // whole but must fail because their content does not match the extension.
    const Case cases[] = {
        {"a whole WAV", "W0001.wav", SilentWav(44 + 800), true},
        {"a WAV declaring 4 GB", "W0002.wav", forged, false},
        {"a WAV of no samples", "W0003.wav", SilentWav(44), false},
        {"a WAV named MP3", "W0004.mp3", SilentWav(44 + 800), false},
        {"an MP3 named WAV", "W0005.wav", testsupport::ToneMp3(), false},
        {"a PNG", "P0001.png", testsupport::TinyPng(), true},
        {"a PNG named JPG", "P0002.jpg", testsupport::TinyPng(), false},
        {"a damaged PNG", "P0003.png", testsupport::TinyPng().substr(0, 40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name carries the rest of the case: "W" means audio and anything else a cover,
        // and the first five characters are the song id, so "W0001.wav" gives W0001.
        const bool audio = c.file[0] == 'W';
        const std::string id = c.file.substr(0, 5);
        const std::string folder = audio ? "bgm" : "fm";
        // The content type is the same neutral one in every case, so the decision can rest only on
        // the bytes and the name.
        Serve("/" + folder + "/" + c.file, c.body, "application/octet-stream");
        const std::string address = "{cdn}/" + folder + "/" + c.file;
        Loaders l;
        Outcome out;
        MusicItem item = audio ? Song(id, address, "", "") : Song(id, "", address, "");
        auto task = Request(l, audio ? Kind::Audio : Kind::Cover, item, out);
        ASSERT_TRUE(Await({task}));
        EXPECT_EQ(task.Succeeded(), c.kept) << task.Error();
        EXPECT_EQ(out.successes, c.kept ? 1 : 0);
        SettleWrites();
        EXPECT_EQ(engine::Files::Exists(CacheFile(folder, c.file)), c.kept);
    }
}

// Every way a download can go wrong: every request that waited for it is
// told, nothing is cached and nothing stays in flight.
TEST_F(SongLoaderDownloadTest, AFailedDownloadFailsItsRequestsAndCachesNothing) {
    // The song's own path behind a "/stall" base, so switching "song_cdn" is enough to send US004
    // there. The fixture's short web_stall_timeout makes the loader give up.
    server.ServeStall("/stall/bgm/US004.mp3", 5);
    // This route and the next answer with a success status, so the loader has to judge the body
    // itself. They are registered directly, not through Serve, and so are neither counted nor
    // affected by SetBroken.
    server.server().Get("/html/musicjson/US/US004.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>maintenance</html>", "text/html");
    });
    server.server().Get("/record/musicjson/US/US004.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"error": "not found"})", "application/json");
    });
    struct Case {
        const char* name;
        Kind kind;
        std::string cdn;
        bool broken;
    };
    const Case cases[] = {
        {"404", Kind::Audio, server.Url(""), true},
        {"refused", Kind::Audio, "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()), false},
        {"stalled", Kind::Audio, server.Url("/stall"), false},
        {"404", Kind::BeatMap, server.Url(""), true},
        {"not a beat map", Kind::BeatMap, server.Url("/html"), false},
        {"an error record", Kind::BeatMap, server.Url("/record"), false},
        {"404", Kind::Cover, server.Url(""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.kind)) + ": " + c.name);
        // The base has to be set before Request builds the info object, which is when the address
        // is worked out.
        engine::Settings::SetForTest("song_cdn", c.cdn);
        SetBroken(Path(c.kind), c.broken);
        Loaders l;
        Outcome a, b;
        auto first = Request(l, c.kind, Web(), a);
        auto second = Request(l, c.kind, Web(), b);
        ASSERT_TRUE(Await({first, second}));
        EXPECT_FALSE(first.Succeeded());
        EXPECT_FALSE(second.Succeeded());
        EXPECT_EQ(a.successes + b.successes, 0);
        if (c.kind != Kind::Cover) {
            EXPECT_EQ(a.fails, 1);
            EXPECT_EQ(b.fails, 1) << "a request that joined the download was not told";
        }
        // A failed song must not be left in memory as an empty entry, or later requests would be
        // answered with it.
        EXPECT_FALSE(l.clips.HasClip("US004") || l.covers.HasTextures("US004") || l.jsons.HasJson("US004"));
        SettleWrites();
        EXPECT_TRUE(FilesIn(fs::path(Cache(c.kind)).parent_path()).empty());
        SetBroken(Path(c.kind), false);
    }
}

TEST_F(SongLoaderDownloadTest, ARetryAfterAFailedDownloadStartsAfresh) {
    for (Kind k : kKinds) {
        SCOPED_TRACE(Name(k));
        Loaders l;
        SetBroken(Path(k), true);
        Outcome failed;
        auto first = Request(l, k, Web(), failed);
        ASSERT_TRUE(Await({first}));
        ASSERT_FALSE(first.Succeeded());

        SetBroken(Path(k), false);
        Outcome retried;
        auto second = Request(l, k, Web(), retried);
        ASSERT_TRUE(Await({second}));
        EXPECT_TRUE(second.Succeeded()) << second.Error();
        EXPECT_EQ(retried.got, Served(k));
        // One hit for the 404 and one for the retry; Serve counts a request before deciding how to
        // answer it. A remembered failure would leave this at 1.
        EXPECT_EQ(Hits(Path(k)), 2);
    }
    // The form that answers with a state.
    SettleWrites();
    // The loop left the audio in the cache, and with that file the request below would succeed
    // without reaching the broken server. The writes are settled first so that a late one cannot
    // bring the file back.
    fs::remove(Cache(Kind::Audio));
    Loaders l;
    SetBroken(Path(Kind::Audio), true);
    auto state = l.clips.LoadClipAsync(MusicClipInfo(Web()));
    ASSERT_TRUE(AwaitReal([&] { return state.IsDone(); }));
    // In this form a failed download is reported as the operation's value, not through a callback.
    EXPECT_EQ(state.Value(), ResultState::Fail);
    SetBroken(Path(Kind::Audio), false);
    state = l.clips.LoadClipAsync(MusicClipInfo(Web()));
    ASSERT_TRUE(AwaitReal([&] { return state.IsDone(); }));
    EXPECT_EQ(state.Value(), ResultState::Success);
}

// The state form's continuation uses the loader: a loader gone before the
// download ends must never be called back (the sanitizer build reads any
// use of it).
TEST_F(SongLoaderDownloadTest, ALoaderGoneDuringADownloadIsNeverCalledBack) {
    auto l = std::make_unique<Loaders>();
    auto state = l->clips.LoadClipAsync(MusicClipInfo(Web()));
    l.reset();
    // A hit shows only that the request reached the server. The half second below gives the answer
    // time to arrive, and the state must still be open because the loader that would complete it
    // is gone.
    ASSERT_TRUE(AwaitReal([&] { return Hits(Path(Kind::Audio)) == 1; })); // the download runs out
    EXPECT_FALSE(AwaitReal([&] { return state.IsDone(); }, 0.5));
}

TEST_F(SongLoaderDownloadTest, PackagedAssetsComeFromTheLocalPackAndAFailedLoadCachesNothing) {
    // US001 is listed for "US" only, so under this label its assets are found through the US
    // fallback.
    ConfigCenter::Instance()->AALable = "BR";
    Loaders l;
    MusicItem us001 = Song("US001", "{cdn}/bgm/US001.mp3", "{cdn}/fm/US001.png", "US001.json");
    Outcome clip, cover, json, again;
    auto tasks = std::vector<engine::AsyncOp<>>{Request(l, Kind::Audio, us001, clip),
                                                Request(l, Kind::Audio, us001, again),
                                                Request(l, Kind::Cover, us001, cover),
                                                Request(l, Kind::BeatMap, us001, json)};
    ASSERT_TRUE(Await(tasks));
    for (auto& t : tasks) EXPECT_TRUE(t.Succeeded()) << t.Error();
    // The packaged audio is plain text, not an MP3, so pack clips are delivered without the
    // content check that downloads go through.
    EXPECT_EQ(clip.got, "packaged US001 audio");
    EXPECT_EQ(again.object, clip.object);
    EXPECT_EQ(l.clips.GetClip("US001")->name, "US001");
    EXPECT_EQ(cover.got, "2x1");
    EXPECT_EQ(json.got, songloadertest::kBeatMap);
    EXPECT_TRUE(l.covers.HasTextures("US001"));
    EXPECT_TRUE(l.jsons.HasJson("US001"));
    EXPECT_EQ(TotalHits(), 0) << "a packaged asset went to the network";
    EXPECT_FALSE(fs::exists(dataDir + "/Download"));

    // Listed in the pack table, missing from the pack: each request fails
    // and the next one tries the pack again.
    MusicItem ghost = Song("GH001", "{cdn}/bgm/GH001.mp3", "", "");
    // Makes sure the failures below come from the pack, not from a web request for a path that the
    // server does not have.
    ASSERT_EQ(MusicClipInfo(ghost).AddressType, AddressType::Local);
    Outcome lost;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        auto t = Request(l, Kind::Audio, ghost, lost);
        ASSERT_TRUE(Await({t}));
        EXPECT_FALSE(t.Succeeded());
        // `lost` is shared by both attempts, so the count must go 1, 2: one call per attempt, and
        // no failure remembered from the first.
        EXPECT_EQ(lost.fails, attempt);
        EXPECT_FALSE(l.clips.HasClip("GH001"));
    }

    // Release hands the pack load back and drops the clip; the next request
    // loads it again.
    l.clips.Release("US001");
    EXPECT_FALSE(l.clips.HasClip("US001"));
    Outcome reloaded;
    auto t = Request(l, Kind::Audio, us001, reloaded);
    ASSERT_TRUE(Await({t}));
    EXPECT_EQ(reloaded.got, "packaged US001 audio");
}

TEST_F(SongLoaderDownloadTest, ReleasingASongDuringItsDownloadStillAnswersButKeepsNothingInMemory) {
    Loaders l;
    Outcome out;
    auto t = Request(l, Kind::Audio, Web(), out);
    // Nothing has been awaited yet, so the release arrives while the download is still open.
    l.clips.Release("US004");
    ASSERT_TRUE(Await({t}));
    EXPECT_EQ(out.got, Served(Kind::Audio));
    EXPECT_FALSE(l.clips.HasClip("US004"));
    SettleWrites();
    Outcome next;
    auto again = Request(l, Kind::Audio, Web(), next);
    ASSERT_TRUE(Await({again}));
    EXPECT_EQ(next.got, Served(Kind::Audio));
    // Releasing drops the clip from memory but does not stop the cache write, so the second
    // request reads the file and the count stays at 1.
    EXPECT_EQ(Hits(Path(Kind::Audio)), 1) << "the downloaded file should have been cached";
}

// The cache file appears under its name only once it is whole: a reader
// (the next start, a crash) never finds part of a download there.
TEST_F(SongLoaderDownloadTest, TheCacheFileAppearsOnlyComplete) {
    // Large enough, at 25165824 bytes, for the write to take a noticeable time, which gives the
    // polling below a chance to see a file that is not yet whole.
    const std::string big = SilentWav(24 * 1024 * 1024);
    Serve("/bgm/BIG01.wav", big, "audio/mpeg");
    server.server().Get("/bgm/CUT01.mp3", [](const httplib::Request&, httplib::Response& res) {
        // Announces 100000 bytes but sends only 10 before closing, so the loader can tell from the
        // length that the body is cut.
        res.set_content_provider(100000, "audio/mpeg", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("0123456789", 10);
            return false; // the connection drops mid-body
        });
    });
    Loaders l;
    int cutFails = 0;
    auto cut = l.clips.LoadClipAsync(MusicClipInfo(Song("CUT01", "{cdn}/bgm/CUT01.mp3", "", "")), {}, {}, 0,
                                     [&] { ++cutFails; });
    // The success callback is left empty here and in the cut request, so the loader must cope with
    // having nobody to call.
    auto whole = l.clips.LoadClipAsync(MusicClipInfo(Song("BIG01", "{cdn}/bgm/BIG01.wav", "", "")), {});
    ASSERT_TRUE(Await({cut, whole}, 120)); // 24 MB through the sanitizer build on a busy machine
    ASSERT_TRUE(whole.Succeeded()) << whole.Error();
    EXPECT_FALSE(cut.Succeeded());
    EXPECT_EQ(cutFails, 1);

    const std::string file = CacheFile("bgm", "BIG01.wav");
    // There is no SettleWrites before this loop, because waiting for the write would hide a
    // partial file. Length gives -1 while the file is absent, and the first other value must
    // already be the full size.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::int64_t length = -1;
    while (std::chrono::steady_clock::now() < until) {
        length = engine::Files::Length(file);
        if (length != -1) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(length, static_cast<std::int64_t>(big.size())) << "a partial file stood under the final name";
    SettleWrites();
    // Neither CUT01.mp3 nor a temporary file may remain beside the finished one.
    EXPECT_EQ(FilesIn(CacheFile("bgm", "")), std::vector<std::string>{"BIG01.wav"})
        << "a temporary or cut file was left behind";
}

} // namespace
