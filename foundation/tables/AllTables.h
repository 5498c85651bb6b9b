#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/tables/ITable.h"
#include "foundation/tables/ITableValue.h"
#include "foundation/tables/TableListAAKey.h"
#include "foundation/tables/TableListAwardGift.h"
#include "foundation/tables/TableListPostData.h"
#include "foundation/tables/TableListAwardConfig.h"
#include "foundation/tables/TableListWeapons.h"
#include "foundation/tables/TableListCloths.h"
#include "foundation/tables/TableListFace.h"
#include "foundation/tables/TableListWebUrlPath.h"
#include "foundation/tables/TableListLocalClip.h"
#include "foundation/tables/TableListLocalCover.h"
#include "foundation/tables/TableListLocalMusicJson.h"
#include "foundation/tables/TableListMusicTable.h"
#include "foundation/tables/TableListComTest.h"
#include "foundation/tables/TableListValueExample.h"
#include "foundation/tables/TableListArrayExample.h"
#include "foundation/tables/TableListEnumExample.h"
#include "foundation/tables/TableListLinkExample.h"
#include "foundation/tables/TableListObjectExample.h"
#include "foundation/tables/TableListMoveBlockNum.h"
#include "foundation/tables/TableListLanguageType.h"
#include "foundation/tables/TableListLanguage.h"

namespace Norvane::Excel2Json::Export {

// The game tables read from the table file: one field per table (none when
// the file lacks it) and every present table in Database under its name.
// Built once and then read-only; rows are handed out by const reference.
//
// Lookups throw std::out_of_range for a missing table, a column without an
// index, a key the index lacks, or an index position outside the rows.
// Callers that may ask for absent keys call Has first.
class AllTables {
public:
    // Code that reads one of these fields directly must test it for null before use. The pointee
    // is const, so sharing a table with Database or with a caller gives no way to change its rows.
    std::shared_ptr<const TableListAAKey> AAKey;
    std::shared_ptr<const TableListAwardGift> AwardGift;
    std::shared_ptr<const TableListPostData> PostData;
    std::shared_ptr<const TableListAwardConfig> AwardConfig;
    std::shared_ptr<const TableListWeapons> Weapons;
    std::shared_ptr<const TableListCloths> Cloths;
    std::shared_ptr<const TableListFace> Face;
    std::shared_ptr<const TableListWebUrlPath> WebUrlPath;
    std::shared_ptr<const TableListLocalClip> localClip;
    std::shared_ptr<const TableListLocalCover> localCover;
    std::shared_ptr<const TableListLocalMusicJson> localMusicJson;
    std::shared_ptr<const TableListMusicTable> MusicTable;
    std::shared_ptr<const TableListComTest> ComTest;
    std::shared_ptr<const TableListValueExample> valueExample;
    std::shared_ptr<const TableListArrayExample> arrayExample;
    std::shared_ptr<const TableListEnumExample> enumExample;
    std::shared_ptr<const TableListLinkExample> linkExample;
    std::shared_ptr<const TableListObjectExample> objectExample;
    std::shared_ptr<const TableListMoveBlockNum> MoveBlockNum;
    std::shared_ptr<const TableListLanguageType> languageType;
    std::shared_ptr<const TableListLanguage> language;

    // Holds the tables through their ITable base, so one map can carry lists of different row
    // types. Names are compared exactly, letter case included, unlike the member names that
    // JsonFieldReader matches.
    std::unordered_map<std::string, std::shared_ptr<const ITable>> Database;

    AllTables() = default;
    // _instance holds the address of one object, so a copy would share the tables without being
    // the registered set.
    AllTables(const AllTables&) = delete;
    AllTables& operator=(const AllTables&) = delete;
    ~AllTables();

    // Reads the JSON text of the table file into a new registered set. Throws
    // std::runtime_error for text that is not JSON or a member of the wrong
    // type (naming the table, row and member). The check, when given, runs on
    // the read set before it is registered: what it throws fails the build and
    // leaves the set GetLink reads as it was.
    static std::shared_ptr<AllTables> Build(const std::string& jsonText,
                                            const std::function<void(const AllTables&)>& check = {});
    // Registers this set as the one GetLink reads, and every table in
    // Database.
    void Initialize();

    // The Find methods return a reference into the table's data. Bind it to a const reference,
    // since a plain auto variable would copy the whole record.
    const TableAAKey& FindTableAAKeyById(int id) const;
    const TableAAKey& FindTableAAKeyByName(const std::string& name) const;
    const TableAwardGift& FindTableAwardGiftById(int id) const;
    const TablePostData& FindTablePostDataById(int id) const;
    const TableAwardConfig& FindTableAwardConfigById(int id) const;
    const TableWeapons& FindTableWeaponsByIndex(int index) const;
    const TableCloths& FindTableClothsByIndex(int index) const;
    const TableFace& FindTableFaceByIndex(int index) const;
    const TableWebUrlPath& FindTableWebUrlPathById(int id) const;
    const TableWebUrlPath& FindTableWebUrlPathByName(const std::string& name) const;
    const TableLocalClip& FindTableLocalClipById(int id) const;
    const TableLocalClip& FindTableLocalClipByName(const std::string& name) const;
    const TableLocalCover& FindTableLocalCoverById(int id) const;
    const TableLocalCover& FindTableLocalCoverByName(const std::string& name) const;
    const TableLocalMusicJson& FindTableLocalMusicJsonById(int id) const;
    const TableLocalMusicJson& FindTableLocalMusicJsonByName(const std::string& name) const;
    const TableMusicTable& FindTableMusicTableById(int id) const;
    const TableMusicTable& FindTableMusicTableByName(const std::string& name) const;
    const TableComTest& FindTableComTestById(int id) const;
    const TableComTest& FindTableComTestByName(const std::string& name) const;
    const TableValueExample& FindTableValueExampleById(int id) const;
    const TableValueExample& FindTableValueExampleByName(const std::string& name) const;
    const TableArrayExample& FindTableArrayExampleById(int id) const;
    const TableArrayExample& FindTableArrayExampleByName(const std::string& name) const;
    const TableEnumExample& FindTableEnumExampleById(int id) const;
    const TableEnumExample& FindTableEnumExampleByName(const std::string& name) const;
    const TableLinkExample& FindTableLinkExampleById(int id) const;
    const TableLinkExample& FindTableLinkExampleByName(const std::string& name) const;
    const TableObjectExample& FindTableObjectExampleById(int id) const;
    const TableObjectExample& FindTableObjectExampleByName(const std::string& name) const;
    const TableMoveBlockNum& FindTableMoveBlockNumById(int id) const;
    const TableLanguageType& FindTableLanguageTypeById(int id) const;
    const TableLanguageType& FindTableLanguageTypeByName(const std::string& name) const;
    const TableLanguage& FindTableLanguageById(int id) const;
    const TableLanguage& FindTableLanguageByName(const std::string& name) const;

    const ITable& GetTable(const std::string& tableName) const;
    bool HasTable(const std::string& tableName) const;
    // Takes the key only as text, while GetTableValue below also has a form for int keys.
    bool HasTableValue(const std::string& tableName, const std::string& column, const std::string& key) const;
    const ITableValue& GetTableValue(const std::string& tableName, const std::string& column,
                                     const std::string& key) const;
    const ITableValue& GetTableValue(const std::string& tableName, const std::string& column, int key) const;

    // A row of another table through the registered set; a key that is empty
    // or white space gives none without touching any table. Throws
    // std::runtime_error "未构建AllTable实例" when no set is registered.
    static const ITableValue* GetLink(const std::string& tableName, const std::string& column,
                                      const std::string& key);
    static const ITableValue* GetLink(const std::string& tableName, const std::string& column, int key);
    static std::vector<const ITableValue*> GetLink(const std::string& tableName, const std::string& column,
                                                   const std::vector<std::string>& keys);
    static std::vector<const ITableValue*> GetLink(const std::string& tableName, const std::string& column,
                                                   const std::vector<int>& keys);

    // The same, answering rows of the record type T (std::logic_error when the
    // table holds another type).
    template <typename T>
    static const T* GetLink(const std::string& tableName, const std::string& column, const std::string& key) {
        // T cannot be deduced from these arguments, so the call without a template argument picks
        // the untyped overload and does not recurse into this template.
        return As<T>(GetLink(tableName, column, key), tableName);
    }
    // T has to be spelled out: GetLink<TableFace>(table, column, 3) gives a TableFace pointer,
    // while the same call without <TableFace> gives the untyped row.
    template <typename T>
    static const T* GetLink(const std::string& tableName, const std::string& column, int key) {
        return As<T>(GetLink(tableName, column, key), tableName);
    }
    template <typename T>
    static std::vector<const T*> GetLink(const std::string& tableName, const std::string& column,
                                         const std::vector<std::string>& keys) {
        // The whole list is looked up before the first cast, and a cast that fails throws, so the
        // caller gets no partly converted list.
        return AsAll<T>(GetLink(tableName, column, keys), tableName);
    }
    template <typename T>
    static std::vector<const T*> GetLink(const std::string& tableName, const std::string& column,
                                         const std::vector<int>& keys) {
        return AsAll<T>(GetLink(tableName, column, keys), tableName);
    }

private:
    // Returns a reference, so the lookups built on it have no null to test; having no registered
    // set must surface as an exception instead.
    static const AllTables& Instance();

    // Turns a null table field into an out_of_range error that names the table, where a plain
    // dereference would be undefined behaviour. The result refers to the list the field owns and
    // is not a copy, so it is valid only while that list is alive.
    template <typename List>
    static const List& Require(const std::shared_ptr<const List>& table, const char* tableName) {
        // The first piece is made a std::string because two character pointers cannot be joined
        // with +.
        if (!table) throw std::out_of_range(std::string("the table file has no table \"") + tableName + "\"");
        return *table;
    }

    template <typename T>
    static const T* As(const ITableValue* row, const std::string& tableName) {
        // No row stays no row. Without this test the cast below would also give null, and an
        // absent row would be reported as one of the wrong type.
        if (!row) return nullptr;
        // The pointer form of dynamic_cast answers null on a mismatch instead of throwing. It
        // relies on ITableValue having a virtual member, which its destructor provides.
        auto* typed = dynamic_cast<const T*>(row);
        // std::out_of_range derives from std::logic_error, so a handler for this error also
        // catches failed lookups unless out_of_range is caught before it.
        if (!typed) throw std::logic_error("the rows of table \"" + tableName + "\" are of another type");
        return typed;
    }
    // Keeps order and length, so out[i] belongs to rows[i] and a null stays in its place: {a,
    // null, b} gives three entries. A wrong T goes unnoticed when the list is empty or holds only
    // nulls, as there is no row to check.
    template <typename T>
    static std::vector<const T*> AsAll(const std::vector<const ITableValue*>& rows, const std::string& tableName) {
        std::vector<const T*> out;
        out.reserve(rows.size());
        for (auto* row : rows) out.push_back(As<T>(row, tableName));
        return out;
    }

    // One pointer for the whole program, null until a set is registered. It does not own the set,
    // so somebody else must keep that set alive while GetLink is in use. It is also a plain
    // pointer without locking, so registration has to be finished before other threads look up
    // links.
    static inline const AllTables* _instance = nullptr;
};

} // namespace Norvane::Excel2Json::Export
