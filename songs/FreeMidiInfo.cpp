/*
 * Fills one process-wide record for the built-in song from its number and empties it again at
 * engine shutdown. Length alone picks the form: "012" gives the id "EN012" and the cover
 * "FreeMidi/EN012fm", while "EN012" is used unchanged and finds its qbtr file under "FreeMidi/".
 */
#include "songs/FreeMidiInfo.h"

#include "engine/core/Engine.h"

MusicItem FreeMidiInfo::tuijInfo;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::OnShutdown([] { FreeMidiInfo::tuijInfo = MusicItem{}; });
    return true;
}();
} // namespace

void FreeMidiInfo::InitInfo(const std::string& number) {
    MusicItem& m = tuijInfo;
    if (number.size() == 3) {
        m.musicId = "EN" + number;
        m.coverFile = "FreeMidi/EN" + number + "fm";
        m.musicFile = "FreeMidi/EN" + number;
        m.json_qbtr = "musicjson/EN" + number + "qbtr";
    } else {
        m.musicId = number;
        m.coverFile = "FreeMidi/" + number + "fm";
        m.musicFile = "FreeMidi/" + number;
        m.json_qbtr = "FreeMidi/" + number + "qbtr";
    }
    m.unlockType = "Free";
    m.ex_listen = "30970";
    m.ex_level = "";
    m.musicName = kTitle;
    m.singerName = kSinger;
}
