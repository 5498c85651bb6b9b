#include "foundation/MusicData.h"

#include <utility>

namespace {
// Filled once by code, never reset: it holds no state of a run.
MusicData::Calls& calls() {
    static MusicData::Calls c;
    return c;
}
} // namespace

void MusicData::Fill(Calls filled) { calls() = std::move(filled); }

std::string MusicData::CurrentSongName() { return calls().currentSongName ? calls().currentSongName() : std::string(); }

void MusicData::AppendIdsToNames() {
    if (calls().appendIdsToNames) calls().appendIdsToNames();
}

void MusicData::NoteClipUse(const std::string& musicId, float realtime) {
    if (calls().noteClipUse) calls().noteClipUse(musicId, realtime);
}
