/*
 * Settles a finished run once, in Start, and fills the score panel from ScoreManager. The weapon
 * and cloth bonuses come first, since the figures shown, the best score and the coins credited are
 * all read after them. Stars are stored at once but animated later, and the analytics events
 * depend on the dotType in use.
 */
#include "results/StringPar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/SoundManager.h"
#include "results/GameResultScene.h"
#include "results/RManager.h"
#include "results/ResultScene.h"
#include "run/ScoreManager.h"
#include "sdk/VeskAdsManager.h"

namespace {
constexpr const char* kTestEnding = "(test)";
constexpr std::size_t kTestLength = 6;

// Counts characters of UTF-8 text by skipping continuation bytes, whose top two bits are 10. For
// "é" (C3 A9), C3 counts and A9 does not, giving 1.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

std::string StringPar::ShownName(const std::string& name) {
    const std::string ending = kTestEnding;
    // A name that is just "(test)" has six code points and stays whole, so the panel never shows
    // an empty name because of the cut; "Song(test)" has ten and becomes "Song".
    if (CodePoints(name) <= kTestLength || name.size() < ending.size()) return name;
    if (name.compare(name.size() - ending.size(), ending.size(), ending) != 0) return name;
    return name.substr(0, name.size() - ending.size());
}

void StringPar::Start() {
    ResultScene* screen = ResultScene::Current();
    ScoreManager* scores = ScoreManager::Instance();
    // Without the screen or the score manager, Start leaves before the run is counted or anything
    // is credited.
    if (!screen || !scores) return;
    // This run is counted before its stars are looked at, whichever part
    // starts first, so a first run keeps its stars as every later one does.
    if (RManager* r = RManager::Instance()) r->CountRun();
    const MusicItem& played = screen->PlayedItem();

    scores->ScoreAddInWeapon();
    scores->CoinAddInCloth();
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioPause();
    starnum = scores->starNum;
    GameResultScene::StoreStars(played.musicId, starnum);
    if (auto* t = musicName.get()) t->text = ShownName(played.musicName);
    if (auto* t = newScore.get()) t->text = std::to_string(scores->score);
    // The earlier best has to be fetched before the next call passes in this run's score, or there
    // would be nothing older to compare with.
    const int before = scores->GetMyHighScore(played.musicId, 0);
    const int best = scores->GetMyHighScore(played.musicId, scores->score);
    if (auto* t = highScore.get()) t->text = std::to_string(best);
    // Only a strictly higher score shows the badge: 900 against an earlier 900 does not.
    if (scores->score > before)
        if (engine::GameObject* badge = newBest.get()) badge->SetActive(true);
    if (auto* t = combo.get()) t->text = std::to_string(scores->comboMax);
    if (auto* t = hitPercent.get()) t->text = std::to_string(scores->hit) + "/" + std::to_string(scores->hitMax);
    if (auto* t = getCoin.get()) t->text = "+" + std::to_string(scores->getCoinNum);
    // Credits the run's coins on top of the wallet's balance, so running this twice would pay
    // twice.
    if (CoinStarManager* wallet = CoinStarManager::Instance()) wallet->SetCoinNum(wallet->CoinNum() + scores->getCoinNum);

    const bool won = screen->Won();
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::obtain, {EnumDotItem::name, EnumDotData::金币, EnumDotItem::num,
                                                               kObtainNum, EnumDotItem::scence,
                                                               won ? EnumDotData::胜利 : EnumDotData::失败});
    // With no stars nothing is scheduled. The callback reads stars and starnum through this when
    // it runs, not when it is queued.
    if (starnum != 0)
        Invoke("StarAnim", [this] { GameResultScene::PlayStars(this, stars, starnum); }, kStarDelay);
    if (won && VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::miss_prob, GameResultScene::MissProb(scores->hit, scores->hitMax),
                                         EnumDotItem::view_state, EnumDotData::win, EnumDotItem::music_name,
                                         played.musicName});
}
