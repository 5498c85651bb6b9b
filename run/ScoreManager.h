#pragma once
#include <string>
#include <vector>

#include "foundation/MonoSingleton.h"
#include "songs/Rhythm.h"

// The numbers of the current run (score, combo, hits and the hits possible,
// stars, coins), reset when a "Game" scene is created and read by the result
// screens afterwards, and the best score per song.
class ScoreManager : public MonoSingleton<ScoreManager> {
public:
    bool WantsFrameSteps() const override { return false; }

    int scoreBase = 25;
    int score = 0;
    int combo = 0, comboMax = 0;
    int hit = 0, hitMax = 0;
    int starNum = 0;
    int getCoinNum = 0;
    int idx_forward = 0, idx_forward_light = 0;

    void Start() override;

    // Zeroes the run and counts the halves the spawner will place.
    void InitData();
    // hit += n, the best combo raised to the running one, then the progress
    // bar and the stars follow.
    void Hit(int n);
    // The larger of the stored best for the song and score, stored and
    // returned; with score 0 the stored best, unchanged.
    int GetMyHighScore(const std::string& songId, int score);
    // The weapon's score bonus and the cloth's coin bonus, exact in integers.
    void ScoreAddInWeapon();
    void CoinAddInCloth();

    // Halves a list holds: light and sideways 1, heavy 2, chains as the
    // spawner lays them out (ChainLayout), anything else 0.
    static int CountHits(const std::vector<Rhythm>& list, int longCount);
    // ceil(value * (100 + percent) / 100), percent in hundredths exactly.
    static int AddPercent(int value, float percent);
};
