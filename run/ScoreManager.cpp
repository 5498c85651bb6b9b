#include "run/ScoreManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/prefs/SecurePrefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/ChainLayout.h"
#include "run/GameScriptNodeManager.h"
#include "songs/MusicCenter.h"

void ScoreManager::Start() { InitData(); }

int ScoreManager::CountHits(const std::vector<Rhythm>& list, int longCount) {
    int total = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const std::string& key = list[static_cast<std::size_t>(i)].pressKey;
        if (key == "light" || key == "lrmove") {
            total += 1;
        } else if (key == "heavy") {
            total += 2;
        } else if (key == "startLong" || key == "startLightLong") {
            int blocks = ChainLayout::Of(list, i, longCount).count;
            total += key == "startLong" ? 2 * blocks : blocks;
        }
    }
    return total;
}

void ScoreManager::InitData() {
    starNum = hitMax = combo = comboMax = getCoinNum = score = hit = 0;
    scoreBase = 25;
    idx_forward = idx_forward_light = 0;
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    if (!music || !config) return;
    // The spawner places every item of the laid-out list (the layout has
    // already dropped what lies past the end), so every item counts.
    hitMax = CountHits(music->RhythmList, config->LongCount);
}

void ScoreManager::Hit(int n) {
    hit += n;
    // The best combo follows the running one, so a run that ends on an
    // unbroken combo (a full combo above all) shows it too.
    comboMax = std::max(comboMax, combo);
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (registry && registry->gameUI) registry->gameUI->OnValueChangeSlider();
}

int ScoreManager::GetMyHighScore(const std::string& songId, int runScore) {
    int best = engine::SecurePrefs::GetInt(songId, 0);
    if (runScore > best) {
        engine::SecurePrefs::SetInt(songId, runScore);
        return runScore;
    }
    return best;
}

int ScoreManager::AddPercent(int value, float percent) {
    // The tables give bonuses as decimals (12.5 %); in floating point
    // value * 1.1 overshoots, so the bonus goes in as hundredths of a percent.
    const std::int64_t hundredths = std::llround(static_cast<double>(percent) * 100.0);
    const std::int64_t scaled = static_cast<std::int64_t>(value) * (10000 + hundredths);
    std::int64_t q = scaled / 10000;
    if (scaled % 10000 != 0 && scaled > 0) ++q;
    return static_cast<int>(q);
}

void ScoreManager::ScoreAddInWeapon() {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    score = AddPercent(score, player->AddScoreBuff() + player->addScore - 100.0f);
}

void ScoreManager::CoinAddInCloth() {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    getCoinNum = AddPercent(getCoinNum, player->addCoin + player->AddCoinBuff() - 100.0f);
}
