/*
 * Reads the JSON table file into typed tables and answers row lookups on them. Build parses the
 * text, fills one field per table, runs the checks and only then calls Initialize, which makes the
 * set the registered one and fills Database. The FindTable methods go through the typed fields,
 * while GetTable and the methods built on it go through Database by name. The static GetLink
 * overloads reach the registered set through a plain pointer that does not own it, so somebody has
 * to keep the shared pointer from Build.
 */
#include "foundation/tables/AllTables.h"
#include "foundation/tables/AwardTablesCheck.h"

#include <cctype>
#include <limits>

#include "engine/core/JsonReader.h"
#include "foundation/TextBlank.h"
#include "foundation/tables/JsonFieldReader.h"

namespace Norvane::Excel2Json::Export {
namespace {
using json = nlohmann::json;

// Reads an index position: a JSON integer. Whether it lies inside Data is
// checked at each lookup.
std::int64_t ReadPosition(const json& value, const std::string& where) {
    std::int64_t position = 0;
    JsonFieldReader::Read(value, position, where);
    return position;
}

// A key of an "IntKeys" map: a JSON member name in decimal.
int ParseIntKey(const std::string& text, const std::string& where) {
    // Receives how many characters stoll consumed, so that trailing text can be detected: "12a"
    // stops after 2 of 3 characters and is refused below.
    size_t used = 0;
    long long value = 0;
    // stoll skips leading white space and counts it as consumed, so " 7" would pass the length
    // test; looking at the first character refuses it. The cast is needed because isspace is
    // undefined for negative char values, which bytes of non-ASCII text can be.
    bool ok = !text.empty() && !std::isspace(static_cast<unsigned char>(text.front()));
    if (ok) {
        try {
            // stoll throws both for text without digits and for numbers too large for long long;
            // both end in the same error as the other bad keys.
            value = std::stoll(text, &used, 10);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    // The value is parsed as long long so that the int limits can be tested before narrowing:
    // "3000000000" parses but lies above 2147483647 and is refused.
    if (!ok || used != text.size() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw std::runtime_error("Sheetlo table data: " + where + ": the key is not a 32-bit integer in decimal");
    return static_cast<int>(value);
}

// Reads a two-level object, column name to key to row position: {"id": {"1": 0}} stores position 0
// under key 1 of column "id". parseKey turns the member name into the key type of the index, which
// lets IntKeys and StringKeys share this code.
template <typename Index, typename ParseKey>
void ReadIndexMaps(const json& value, std::unordered_map<std::string, Index>& out, const std::string& where,
                   ParseKey parseKey) {
    if (!value.is_object()) throw JsonFieldReader::DataError(where, "expected an object of index maps", value);
    for (auto column = value.begin(); column != value.end(); ++column) {
        // Only the path for error messages goes through CutText; the map below is keyed by the
        // full column name.
        std::string columnWhere = where + "." + engine::JsonReader::CutText(column.key());
        if (!column.value().is_object())
            throw JsonFieldReader::DataError(columnWhere, "expected an object of key -> row position", column.value());
        // This creates the column even when its object is empty, so the column then exists with no
        // keys.
        Index& index = out[column.key()];
        for (auto entry = column.value().begin(); entry != column.value().end(); ++entry) {
            std::string entryWhere = columnWhere + "." + engine::JsonReader::CutText(entry.key());
            // Keys that parse to the same number share one entry and the one visited last wins:
            // "7" and "07" both become 7.
            index[parseKey(entry.key(), entryWhere)] = ReadPosition(entry.value(), entryWhere);
        }
    }
}

// Builds one table from its JSON object. Data, IntKeys and StringKeys may each be absent or null,
// which leaves that part empty; another type throws. The list is filled while still mutable and
// handed out as const.
template <typename List>
std::shared_ptr<const List> ReadTable(const json& value, const std::string& name) {
    if (!value.is_object())
        throw JsonFieldReader::DataError(name, "expected an object with Data, IntKeys and StringKeys", value);
    auto table = std::make_shared<List>();
    JsonFieldReader::Members members(value, name);
    const json* data = members.Find("Data");
    if (data && !data->is_null()) {
        if (!data->is_array()) throw JsonFieldReader::DataError(name + ".Data", "expected an array of rows", *data);
        // The rows are created first and then filled in place, in the order of the JSON array,
        // because the index maps refer to rows by their position in it.
        table->Data.resize(data->size());
        for (size_t i = 0; i < data->size(); ++i)
            JsonFieldReader::Fill((*data)[i], table->Data[i], name + ".Data[" + std::to_string(i) + "]");
    }
    const json* intKeys = members.Find("IntKeys");
    if (intKeys && !intKeys->is_null())
        ReadIndexMaps(*intKeys, table->IntKeys, name + ".IntKeys", ParseIntKey);
    const json* stringKeys = members.Find("StringKeys");
    // The text is already the key. The lambda's unused second parameter is there to match the
    // signature of ParseIntKey.
    if (stringKeys && !stringKeys->is_null())
        ReadIndexMaps(*stringKeys, table->StringKeys, name + ".StringKeys",
                      [](const std::string& key, const std::string&) { return key; });
    return table;
}

// An absent or null member leaves the field null, which is how the rest of the class recognises a
// table the file does not have. List is deduced from the field, so the field's type decides how
// the rows are read.
template <typename List>
void Take(const JsonFieldReader::Members& members, const char* name, std::shared_ptr<const List>& field) {
    const json* value = members.Find(name);
    if (value && !value->is_null()) field = ReadTable<List>(*value, name);
}

// Null tables are skipped, so a name in Database always comes with a table. The entry shares
// ownership with the typed field.
template <typename List>
void Register(std::unordered_map<std::string, std::shared_ptr<const ITable>>& database, const char* name,
              const std::shared_ptr<const List>& table) {
    if (table) database[name] = table;
}

} // namespace

// Clears the pointer only when it still points here. If set A is built, then set B, destroying A
// leaves B registered; destroying B leaves none, even if A is still alive.
AllTables::~AllTables() {
    if (_instance == this) _instance = nullptr;
}

std::shared_ptr<AllTables> AllTables::Build(const std::string& jsonText,
                                            const std::function<void(const AllTables&)>& check) {
    std::string error;
    // The parsed document lives in this function until the end of the build, and the references
    // taken below point into it.
    std::optional<json> parsed = engine::JsonReader::Parse(jsonText, &error);
    if (!parsed) throw std::runtime_error("Sheetlo table data: the table file is not JSON: " + error);
    const json& document = *parsed;
    if (!document.is_object()) throw JsonFieldReader::DataError("the table file", "expected an object of tables", document);
    auto set = std::make_shared<AllTables>();
    // Members that name no table are ignored.
    JsonFieldReader::Members members(document, "the table file");
    // The names are case-sensitive member names of the file. Each has to be spelled the same here,
    // in Initialize and in the FindTable methods, so a new table needs an entry in all of them.
    Take(members, "AAKey", set->AAKey);
    Take(members, "AwardGift", set->AwardGift);
    Take(members, "PostData", set->PostData);
    Take(members, "AwardConfig", set->AwardConfig);
    Take(members, "Weapons", set->Weapons);
    Take(members, "Cloths", set->Cloths);
    Take(members, "Face", set->Face);
    Take(members, "WebUrlPath", set->WebUrlPath);
    Take(members, "localClip", set->localClip);
    Take(members, "localCover", set->localCover);
    Take(members, "localMusicJson", set->localMusicJson);
    Take(members, "MusicTable", set->MusicTable);
    Take(members, "ComTest", set->ComTest);
    Take(members, "valueExample", set->valueExample);
    Take(members, "arrayExample", set->arrayExample);
    Take(members, "enumExample", set->enumExample);
    Take(members, "linkExample", set->linkExample);
    Take(members, "objectExample", set->objectExample);
    Take(members, "MoveBlockNum", set->MoveBlockNum);
    Take(members, "languageType", set->languageType);
    Take(members, "language", set->language);
    // Both checks run before Initialize, when Database is still empty and GetLink still reads the
    // earlier set, if there is one. A check therefore has to use the typed fields or the FindTable
    // methods; HasTable would answer false for every name.
    CheckAwardTables(*set);
    if (check) check(*set);
    // Registration comes last, so that a throw above destroys a set that was never registered.
    set->Initialize();
    return set;
}

// Can be called again on a set that is still alive to make it the registered one.
void AllTables::Initialize() {
    _instance = this;
    // Starting from an empty map drops the names of tables whose field is null by now.
    Database.clear();
    Register(Database, "AAKey", AAKey);
    Register(Database, "AwardGift", AwardGift);
    Register(Database, "PostData", PostData);
    Register(Database, "AwardConfig", AwardConfig);
    Register(Database, "Weapons", Weapons);
    Register(Database, "Cloths", Cloths);
    Register(Database, "Face", Face);
    Register(Database, "WebUrlPath", WebUrlPath);
    Register(Database, "localClip", localClip);
    Register(Database, "localCover", localCover);
    Register(Database, "localMusicJson", localMusicJson);
    Register(Database, "MusicTable", MusicTable);
    Register(Database, "ComTest", ComTest);
    Register(Database, "valueExample", valueExample);
    Register(Database, "arrayExample", arrayExample);
    Register(Database, "enumExample", enumExample);
    Register(Database, "linkExample", linkExample);
    Register(Database, "objectExample", objectExample);
    Register(Database, "MoveBlockNum", MoveBlockNum);
    Register(Database, "languageType", languageType);
    Register(Database, "language", language);
}

// The FindTable methods share one pattern: Require throws when the field is null, then the table's
// GetValue looks the key up in the index of the named column. The reference points into the table
// and is valid only as long as the table is.
const TableAAKey& AllTables::FindTableAAKeyById(int id) const {
    return Require(AAKey, "AAKey").GetValue("id", id);
}

const TableAAKey& AllTables::FindTableAAKeyByName(const std::string& name) const {
    return Require(AAKey, "AAKey").GetValue("name", name);
}

const TableAwardGift& AllTables::FindTableAwardGiftById(int id) const {
    return Require(AwardGift, "AwardGift").GetValue("id", id);
}

const TablePostData& AllTables::FindTablePostDataById(int id) const {
    return Require(PostData, "PostData").GetValue("id", id);
}

const TableAwardConfig& AllTables::FindTableAwardConfigById(int id) const {
    return Require(AwardConfig, "AwardConfig").GetValue("id", id);
}

// Weapons, Cloths and Face are looked up by the column "index" instead of "id". The argument is a
// key of that column, not a position in Data.
const TableWeapons& AllTables::FindTableWeaponsByIndex(int index) const {
    return Require(Weapons, "Weapons").GetValue("index", index);
}

const TableCloths& AllTables::FindTableClothsByIndex(int index) const {
    return Require(Cloths, "Cloths").GetValue("index", index);
}

const TableFace& AllTables::FindTableFaceByIndex(int index) const {
    return Require(Face, "Face").GetValue("index", index);
}

const TableWebUrlPath& AllTables::FindTableWebUrlPathById(int id) const {
    return Require(WebUrlPath, "WebUrlPath").GetValue("id", id);
}

const TableWebUrlPath& AllTables::FindTableWebUrlPathByName(const std::string& name) const {
    return Require(WebUrlPath, "WebUrlPath").GetValue("name", name);
}

// The table name keeps the lower-case first letter it has in the file, unlike the row type and the
// method name.
const TableLocalClip& AllTables::FindTableLocalClipById(int id) const {
    return Require(localClip, "localClip").GetValue("id", id);
}

const TableLocalClip& AllTables::FindTableLocalClipByName(const std::string& name) const {
    return Require(localClip, "localClip").GetValue("name", name);
}

const TableLocalCover& AllTables::FindTableLocalCoverById(int id) const {
    return Require(localCover, "localCover").GetValue("id", id);
}

const TableLocalCover& AllTables::FindTableLocalCoverByName(const std::string& name) const {
    return Require(localCover, "localCover").GetValue("name", name);
}

const TableLocalMusicJson& AllTables::FindTableLocalMusicJsonById(int id) const {
    return Require(localMusicJson, "localMusicJson").GetValue("id", id);
}

const TableLocalMusicJson& AllTables::FindTableLocalMusicJsonByName(const std::string& name) const {
    return Require(localMusicJson, "localMusicJson").GetValue("name", name);
}

const TableMusicTable& AllTables::FindTableMusicTableById(int id) const {
    return Require(MusicTable, "MusicTable").GetValue("id", id);
}

const TableMusicTable& AllTables::FindTableMusicTableByName(const std::string& name) const {
    return Require(MusicTable, "MusicTable").GetValue("name", name);
}

const TableComTest& AllTables::FindTableComTestById(int id) const {
    return Require(ComTest, "ComTest").GetValue("id", id);
}

const TableComTest& AllTables::FindTableComTestByName(const std::string& name) const {
    return Require(ComTest, "ComTest").GetValue("name", name);
}

const TableValueExample& AllTables::FindTableValueExampleById(int id) const {
    return Require(valueExample, "valueExample").GetValue("id", id);
}

const TableValueExample& AllTables::FindTableValueExampleByName(const std::string& name) const {
    return Require(valueExample, "valueExample").GetValue("name", name);
}

const TableArrayExample& AllTables::FindTableArrayExampleById(int id) const {
    return Require(arrayExample, "arrayExample").GetValue("id", id);
}

const TableArrayExample& AllTables::FindTableArrayExampleByName(const std::string& name) const {
    return Require(arrayExample, "arrayExample").GetValue("name", name);
}

const TableEnumExample& AllTables::FindTableEnumExampleById(int id) const {
    return Require(enumExample, "enumExample").GetValue("id", id);
}

const TableEnumExample& AllTables::FindTableEnumExampleByName(const std::string& name) const {
    return Require(enumExample, "enumExample").GetValue("name", name);
}

const TableLinkExample& AllTables::FindTableLinkExampleById(int id) const {
    return Require(linkExample, "linkExample").GetValue("id", id);
}

const TableLinkExample& AllTables::FindTableLinkExampleByName(const std::string& name) const {
    return Require(linkExample, "linkExample").GetValue("name", name);
}

const TableObjectExample& AllTables::FindTableObjectExampleById(int id) const {
    return Require(objectExample, "objectExample").GetValue("id", id);
}

const TableObjectExample& AllTables::FindTableObjectExampleByName(const std::string& name) const {
    return Require(objectExample, "objectExample").GetValue("name", name);
}

// This table has a lookup by id only; there is no counterpart by name.
const TableMoveBlockNum& AllTables::FindTableMoveBlockNumById(int id) const {
    return Require(MoveBlockNum, "MoveBlockNum").GetValue("id", id);
}

const TableLanguageType& AllTables::FindTableLanguageTypeById(int id) const {
    return Require(languageType, "languageType").GetValue("id", id);
}

const TableLanguageType& AllTables::FindTableLanguageTypeByName(const std::string& name) const {
    return Require(languageType, "languageType").GetValue("name", name);
}

const TableLanguage& AllTables::FindTableLanguageById(int id) const {
    return Require(language, "language").GetValue("id", id);
}

const TableLanguage& AllTables::FindTableLanguageByName(const std::string& name) const {
    return Require(language, "language").GetValue("name", name);
}

// Reads Database, so it finds nothing before Initialize has run, even when the typed fields are
// filled.
const ITable& AllTables::GetTable(const std::string& tableName) const {
    auto it = Database.find(tableName);
    if (it == Database.end()) throw std::out_of_range("the table file has no table \"" + tableName + "\"");
    return *it->second;
}

bool AllTables::HasTable(const std::string& tableName) const { return Database.count(tableName) > 0; }

// A missing table answers false here, whereas GetTableValue throws for it, so this can be asked
// first about names that may be absent.
bool AllTables::HasTableValue(const std::string& tableName, const std::string& column, const std::string& key) const {
    auto it = Database.find(tableName);
    return it != Database.end() && it->second->Has(column, key);
}

// The row comes back as the base type ITableValue; the GetLink templates in the header cast it to
// its record type.
const ITableValue& AllTables::GetTableValue(const std::string& tableName, const std::string& column,
                                            const std::string& key) const {
    return GetTable(tableName).Get(column, key);
}

const ITableValue& AllTables::GetTableValue(const std::string& tableName, const std::string& column, int key) const {
    return GetTable(tableName).Get(column, key);
}

// Throws before the first successful build and also after the registered set has been destroyed.
const AllTables& AllTables::Instance() {
    if (!_instance) throw std::runtime_error("未构建AllTable实例");
    return *_instance;
}

// The pointer refers to a row inside the registered set and must not outlive it.
const ITableValue* AllTables::GetLink(const std::string& tableName, const std::string& column,
                                      const std::string& key) {
    // Tested before Instance(), so a blank key gives null even when no set is registered. A key
    // with text that is not found throws instead of giving null.
    if (IsBlankText(key)) return nullptr;
    return &Instance().GetTableValue(tableName, column, key);
}

// An int has no blank form, so each number, 0 included, is looked up, and the result is never
// null.
const ITableValue* AllTables::GetLink(const std::string& tableName, const std::string& column, int key) {
    return &Instance().GetTableValue(tableName, column, key);
}

// The result has one entry per key in the same order, with null for a blank key: three keys with a
// blank second one give row, null, row. One unknown key throws and no list is returned.
std::vector<const ITableValue*> AllTables::GetLink(const std::string& tableName, const std::string& column,
                                                   const std::vector<std::string>& keys) {
    std::vector<const ITableValue*> rows;
    rows.reserve(keys.size());
    for (const auto& key : keys) rows.push_back(GetLink(tableName, column, key));
    return rows;
}

// As there are no blank int keys, the entries are never null; a repeated key repeats the same row
// pointer.
std::vector<const ITableValue*> AllTables::GetLink(const std::string& tableName, const std::string& column,
                                                   const std::vector<int>& keys) {
    std::vector<const ITableValue*> rows;
    rows.reserve(keys.size());
    for (int key : keys) rows.push_back(GetLink(tableName, column, key));
    return rows;
}

} // namespace Norvane::Excel2Json::Export
