#include "results/ResultMusic.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SoundManager.h"
#include "hall/LittleItem.h"
#include "songs/MusicCenter.h"

bool ResultMusic::IsFavourite(const std::string& songId) {
    // The hall's row is the favourite everybody sees; the card's own flag
    // only stands in while the row has stored nothing.
    if (engine::SecurePrefs::HasKey(songId + "love")) return engine::SecurePrefs::GetString(songId + "love", "no") == "yes";
    return engine::Prefs::GetInt(songId + "isLike", 0) == 1;
}

void ResultMusic::Init(const MusicItem& song) {
    item = song;
    SetLevel();
    LoveKey = song.musicId + "isLike";
    isLove = IsFavourite(song.musicId);
    if (auto* b = setLove.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { SetLove(); }, this);
    }
    ShowLove();
    if (auto* b = play.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnPlay(); }, this);
        b->transform()->SetLocalScale(glm::vec3(1.0f));
        b->gameObject()->SetActive(false); // the preview is playing
    }
    if (auto* b = pause.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnPause(); }, this);
        b->transform()->SetLocalScale(glm::vec3(1.0f));
        b->gameObject()->SetActive(true);
    }
}

void ResultMusic::SetLevel() {
    engine::ui::Text* t = level.get();
    if (!t) return;
    if (item.ex_level == "hard") {
        t->text = "Hard";
        t->color = HARD;
    } else if (item.ex_level == "superhard") {
        t->text = "Hell";
        t->color = HELL;
    } else {
        t->text = "Easy";
        t->color = EASY;
    }
}

void ResultMusic::OnPause() {
    if (auto* b = play.get()) b->gameObject()->SetActive(true);
    if (auto* b = pause.get()) b->gameObject()->SetActive(false);
    if (SoundManager* s = SoundManager::Instance()) s->AudioPause();
}

void ResultMusic::OnPlay() {
    if (auto* b = pause.get()) b->gameObject()->SetActive(true);
    if (auto* b = play.get()) b->gameObject()->SetActive(false);
    if (SoundManager* s = SoundManager::Instance()) s->AudioUnPause();
}

void ResultMusic::SetLove() {
    isLove = !isLove;
    engine::Prefs::SetInt(LoveKey, isLove ? 1 : 0);
    ShowLove();
    // The song's row shows and keeps the same state under its own key; the
    // key is written also while no row exists, so a row made later starts
    // from it.
    LittleItem* row = itt.get();
    if (!row)
        if (MusicCenter* music = MusicCenter::Instance())
            for (const auto& ref : music->littleItems)
                if (LittleItem* r = ref.get(); r && r->item.musicId == item.musicId) row = r;
    if (row)
        row->SetLove(isLove);
    else
        engine::SecurePrefs::SetString(item.musicId + "love", isLove ? "yes" : "no");
}

void ResultMusic::ShowLove() {
    if (auto* i = love.get()) i->color = isLove ? yesLove : noLove;
}
