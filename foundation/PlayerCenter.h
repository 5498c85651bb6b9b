#pragma once
#include <string>

#include "foundation/MonoSingleton.h"

// What belongs to the player: the equipped skins and their bonuses, the skins
// being tried on, and the values of the run in progress.
class PlayerCenter : public MonoSingleton<PlayerCenter> {
public:
    bool WantsFrameSteps() const override { return false; }

    std::string level_idexpend_key = "expend";
    std::string level_allexpend_key = "expendCount";
    float LevelRealTime = 0;
    int hp = 0;
    float playerSpeed = 22.5f;
    int weaponIndex = 0, faceIndex = 0, clothIndex = 0;
    int chooseFcIdx = -1, chooseWpIdx = -1, chooseCtIdx = -1;
    bool isadhp = false;
    float addScore = 100;
    int addHP = 2;
    float addCoin = 100;
    float addScoreBuff = 0, chooseAddScoreBuff = 0;
    int addHPBuff = 0, chooseAddHPBuff = 0;
    float addCoinBuff = 0, chooseAddCoinBuff = 0;
    int gameResult = 0;
    float gameToResultSeat = 0;

    void Init();

    int WeaponIndex();
    void SetWeaponIndex(int value);
    int FaceIndex();
    void SetFaceIndex(int value);
    int ClothIndex();
    void SetClothIndex(int value);

    float AddScoreBuff();
    int AddHPBuff();
    float AddCoinBuff();
    float ChooseAddScoreBuff();
    int ChooseAddHPBuff();
    float ChooseAddCoinBuff();

    int Hp() const { return hp; }
    void SetHp(int value) { hp = value; }
    float PlayerSpeed() const { return playerSpeed; }
    void SetPlayerSpeed(float value) { playerSpeed = value; }
    int GameResult() const { return gameResult; }
    void SetGameResult(int value) { gameResult = value; }
    void InitHp(int hearts) { hp = hearts; }

    // Marks the song as played once and counts the distinct songs played.
    void SetLevelExpend(const std::string& songId);

private:
    int ReadIndex(const char* key, int& field);
};
