/*
 * Stores the equipped skin indices in SecurePrefs and turns them, or the indices being tried on,
 * into bonuses by looking up a table row. The index getters read the store again on each call, so
 * the public fields mirror the last read or write. Bonus getters likewise recompute their field
 * before returning it.
 */
#include "foundation/PlayerCenter.h"

#include "engine/prefs/Prefs.h"
#include "foundation/analytics/AnalyticsSink.h"
#include "foundation/tables/TableHelper.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {
// A saved skin index whose row is gone (a table change between versions)
// falls back to the first row instead of failing every start.
template <typename Table>
const auto* RowOrFirst(const Table* table, int index) {
    using Row = std::remove_cvref_t<decltype(table->Data[0])>;
    const Row* row = nullptr;
    // A missing or empty table gives null, which the callers turn into a bonus of 0.
    if (!table || table->Data.empty()) return row;
    if (table->Has("index", index)) return &table->GetValue("index", index);
    return &table->Data.front();
}
} // namespace

void PlayerCenter::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // Called for its side effect of filling weaponIndex; the face and cloth fields stay 0 until
    // their own getter or setter runs.
    WeaponIndex();
}

int PlayerCenter::ReadIndex(const char* key, int& field) { return field = engine::SecurePrefs::GetInt(key, 0); }

int PlayerCenter::WeaponIndex() { return ReadIndex("weaponIndex", weaponIndex); }
void PlayerCenter::SetWeaponIndex(int value) {
    weaponIndex = value;
    engine::SecurePrefs::SetInt("weaponIndex", value);
}
int PlayerCenter::FaceIndex() { return ReadIndex("faceIndex", faceIndex); }
void PlayerCenter::SetFaceIndex(int value) {
    faceIndex = value;
    engine::SecurePrefs::SetInt("faceIndex", value);
}
int PlayerCenter::ClothIndex() { return ReadIndex("clothIndex", clothIndex); }
void PlayerCenter::SetClothIndex(int value) {
    clothIndex = value;
    engine::SecurePrefs::SetInt("clothIndex", value);
}

float PlayerCenter::AddScoreBuff() {
    auto* row = RowOrFirst(TableHelper::AllTables().Weapons.get(), WeaponIndex());
    return addScoreBuff = row ? row->AddNum : 0.0f;
}
int PlayerCenter::AddHPBuff() {
    auto* row = RowOrFirst(TableHelper::AllTables().Face.get(), FaceIndex());
    return addHPBuff = row ? row->AddNum : 0;
}
float PlayerCenter::AddCoinBuff() {
    auto* row = RowOrFirst(TableHelper::AllTables().Cloths.get(), ClothIndex());
    return addCoinBuff = row ? row->AddNum : 0.0f;
}

float PlayerCenter::ChooseAddScoreBuff() {
    // -1 means nothing is being tried on. It has to be caught before RowOrFirst, which would
    // answer an unknown index with the first row and so grant that row's bonus.
    if (chooseWpIdx == -1) return chooseAddScoreBuff = 0;
    auto* row = RowOrFirst(TableHelper::AllTables().Weapons.get(), chooseWpIdx);
    return chooseAddScoreBuff = row ? row->AddNum : 0.0f;
}
int PlayerCenter::ChooseAddHPBuff() {
    if (chooseFcIdx == -1) return chooseAddHPBuff = 0;
    auto* row = RowOrFirst(TableHelper::AllTables().Face.get(), chooseFcIdx);
    return chooseAddHPBuff = row ? row->AddNum : 0;
}
float PlayerCenter::ChooseAddCoinBuff() {
    if (chooseCtIdx == -1) return chooseAddCoinBuff = 0;
    auto* row = RowOrFirst(TableHelper::AllTables().Cloths.get(), chooseCtIdx);
    return chooseAddCoinBuff = row ? row->AddNum : 0.0f;
}

void PlayerCenter::SetLevelExpend(const std::string& songId) {
    std::string key = songId + level_idexpend_key;
    // The flag per song keeps the count distinct: for "abc" the first call sets "abcexpend" to 1
    // and raises a count of 4 to 5, and a second call returns here.
    if (engine::Prefs::GetInt(key, 0) == 1) return;
    engine::Prefs::SetInt(key, 1);
    int count = engine::SecurePrefs::GetInt(level_allexpend_key, 0) + 1;
    engine::SecurePrefs::SetInt(level_allexpend_key, count);
    int dotType = AnalyticsSink::DotT();
    // The count is already saved at this point; the type decides only whether it is reported.
    if (dotType == 0 || dotType == 1) AnalyticsSink::SetUserProperty({EnumDotItem::level_expend, count});
}
