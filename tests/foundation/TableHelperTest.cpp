/*
 * Checks how table text becomes one set of typed tables and how rows are then found in it. Text
 * gets in by two ways: handed straight to CreateAllTable, or read from a package folder by Build
 * or the first call to AllTables. The set and the reader's options are shared by the whole
 * process, so a test that depends on them sets them before that first use. Many tests look for
 * fragments of an error message, because the message has to lead a person to the faulty place in
 * the data.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Base64.h"
#include "foundation/tables/TableHelper.h"
#include "tests/support/EngineTest.h"

using namespace Norvane::Excel2Json::Export;
namespace Sheetlo = Norvane::Sheetlo;

namespace {

// Three weapons whose own Index fields disagree with the index map on
// purpose, a region table and a language row.
const char* kFixture = R"({
  "Weapons": {
    "Data": [
      {"Index": 10, "NameID": 1, "UnlockType": "free", "UnlockNeed": 0, "Level": "C", "AddNum": 0},
      {"Index": 20, "NameID": 2, "UnlockType": "coin", "UnlockNeed": 500, "Level": "A", "AddNum": 5.5},
      {"Index": 30, "NameID": 3, "UnlockType": "video", "UnlockNeed": 2, "Level": "S", "AddNum": 12.5}
    ],
    "IntKeys": {"index": {"1": 0, "2": 1, "3": 2}},
    "StringKeys": {}
  },
  "AAKey": {
    "Data": [{"Id": 1, "Name": "US", "UrlPath": "fenbao/US", "DefOrder": "US001,US002"}],
    "IntKeys": {"id": {"1": 0}},
    "StringKeys": {"name": {"US": 0}}
  },
  "language": {
    "Data": [{"Id": 70, "Name": "Game_Hit", "Chinese": {"StringValue": "完美"}, "English": {"StringValue": "Perfect"}}],
    "IntKeys": {"id": {"70": 0}},
    "StringKeys": {"name": {"Game_Hit": 0}}
  },
  "NotATable": {"whatever": 1}
})";

// The example tables that the links of "linkExample" read.
const char* kLinkFixture = R"({
  "valueExample": {
    "Data": [{"Id": 1, "Name": "first", "IntValue": 7, "LongValue": 9007199254740993, "DoubleValue": 0.5}],
    "IntKeys": {"id": {"1": 0}}, "StringKeys": {"name": {"first": 0}}
  },
  "arrayExample": {
    "Data": [{"Id": 1, "Name": "arr1", "BoolArray": [true, false, true], "StringArray": ["a", "乙"]}],
    "IntKeys": {"id": {"1": 0}}, "StringKeys": {"name": {"arr1": 0}}
  },
  "enumExample": {
    "Data": [{"Id": 4, "Name": "Belt", "EnumName": "Belt"}],
    "IntKeys": {"id": {"4": 0}}, "StringKeys": {"name": {"Belt": 0}}
  },
  "linkExample": {
    "Data": [{"Id": 1, "Name": "l1", "ValueExample": "first", "ArrayExample": "arr1", "EnumExample": "Belt"},
             {"Id": 2, "Name": "l2", "ValueExample": " ", "ArrayExample": "", "EnumExample": "Belt"}],
    "IntKeys": {"id": {"1": 0, "2": 1}}, "StringKeys": {"name": {"l1": 0, "l2": 1}}
  }
})";

// Builds a table file with three weapon rows, at positions 0 to 2, around the given index map. The
// argument is pasted in as it is, so it must be a complete JSON object.
std::string WeaponsWith(const std::string& intKeys) {
    return R"({"Weapons": {"Data": [{"Index": 0}, {"Index": 1}, {"Index": 2}], "IntKeys": )" + intKeys +
           R"(, "StringKeys": {}}})";
}

// Returns the message of the exception that the call throws, or an empty string when it throws
// none. A search for an expected word then fails by itself if the call unexpectedly succeeds.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Lets a test swap the package directory for a temporary one. TearDown undoes this, so the next
// test starts from the directory that was set before.
class TableHelperTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedPackageDir = engine::Resources::PackageDir();
    }
    void TearDown() override {
        // The old directory is put back before the temporary folder is deleted, so the resource
        // path does not point at a deleted folder.
        engine::Resources::SetPackageDir(savedPackageDir);
        if (!packageDir.empty()) testsupport::RemoveDir(packageDir);
        EngineTest::TearDown();
    }

    // A package folder holding only the table file, with this file name.
    void UsePackage(const std::string& fileName, const std::string& text) {
        // A second call in the same test reuses the folder. The same file name is then
        // overwritten, while a file written under another name would stay beside it.
        if (packageDir.empty()) packageDir = testsupport::MakeTempDir("tables-package");
        std::filesystem::create_directories(packageDir + "/Sheetlo");
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // in the file before the directory is switched.
        std::ofstream(packageDir + "/Sheetlo/" + fileName, std::ios::binary) << text;
        engine::Resources::SetPackageDir(packageDir);
    }
    void UseEmptyPackage() {
        // The folder is empty only if the test has not called UsePackage before, since an existing
        // one is kept with its files.
        if (packageDir.empty()) packageDir = testsupport::MakeTempDir("tables-package");
        engine::Resources::SetPackageDir(packageDir);
    }

    std::string savedPackageDir;
    // Stays empty until a test needs a package, and TearDown removes a folder only when this is
    // set.
    std::string packageDir;
};

TEST_F(TableHelperTest, TheIndexMapDecidesTheRowWhateverTheRowSays) {
    // The false marks the text as plain JSON; with true it is decoded from Base64 first.
    TableHelper::CreateAllTable(kFixture, false);
    const AllTables& tables = TableHelper::AllTables();

    // Key 3 leads through the map to position 2, the row whose own Index is 30. The row's field
    // plays no part in the lookup.
    const TableWeapons& third = tables.FindTableWeaponsByIndex(3);
    EXPECT_EQ(&third, &tables.Weapons->Data[2]);
    EXPECT_EQ(third.Index, 30);
    EXPECT_EQ(third.UnlockType, "video");
    EXPECT_FLOAT_EQ(third.AddNum, 12.5f);
    EXPECT_FLOAT_EQ(tables.FindTableWeaponsByIndex(2).AddNum, 5.5f);
    // Index 30 is a row field, not a key of the map.
    EXPECT_FALSE(tables.Weapons->Has("index", 30));

    EXPECT_EQ(tables.FindTableAAKeyByName("US").DefOrder, "US001,US002");
    EXPECT_EQ(tables.FindTableLanguageById(70).Chinese.value().StringValue, "完美");
    EXPECT_EQ(tables.FindTableLanguageByName("Game_Hit").English.value().StringValue, "Perfect");
    // The list class's indexer and the untyped view answer the same row.
    EXPECT_EQ(&(*tables.Weapons)("index", 3), &third);
    // The untyped view returns the base class, so the row's address is converted to that type
    // before the two are compared.
    EXPECT_EQ(&tables.GetTableValue("Weapons", "index", 3), static_cast<const ITableValue*>(&third));
}

TEST_F(TableHelperTest, LookupFaultsAreOutOfRangeErrorsNamingTheirPlace) {
    TableHelper::CreateAllTable(kFixture, false);
    const AllTables& tables = TableHelper::AllTables();

    struct Case {
        const char* what;
        std::function<void()> call;
        // All of these words have to occur in the message, so that it names the table and, where
        // there is one, the column and key.
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"key not in the map", [&] { tables.FindTableWeaponsByIndex(4); }, {"Weapons", "index", "4"}},
        {"name not in the map", [&] { tables.FindTableAAKeyByName("BR"); }, {"AAKey", "name", "BR"}},
        {"column without an index", [&] { tables.Weapons->GetValue("name", "x"); }, {"Weapons", "name"}},
        {"table missing from the file", [&] { tables.FindTableFaceByIndex(0); }, {"Face"}},
        {"table name unknown to the database", [&] { tables.GetTable("Face"); }, {"Face"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The call runs twice, here for the type of the exception and below for its text. A failed
        // lookup changes nothing, so both runs fail alike.
        EXPECT_THROW(c.call(), std::out_of_range);
        std::string message = ErrorOf(c.call);
        for (const auto& word : c.mentions) EXPECT_NE(message.find(word), std::string::npos) << message;
    }

    // Has answers false where a lookup would throw for a missing key.
    EXPECT_FALSE(tables.Weapons->Has("name", "x")); // no "name" index at all
    EXPECT_FALSE(tables.Weapons->Has("id", 1));
    EXPECT_FALSE(tables.AAKey->Has("name", "BR"));
    EXPECT_TRUE(tables.AAKey->Has("name", "US"));
    EXPECT_FALSE(tables.HasTableValue("Weapons", "name", "x"));
    // Asking about a table that the file does not hold is answered with false too, not with an
    // error.
    EXPECT_FALSE(tables.HasTableValue("Face", "name", "x"));
    EXPECT_TRUE(tables.HasTableValue("AAKey", "name", "US"));
    EXPECT_TRUE(tables.HasTable("language"));
    // A member of the file that matches no known table is left out, and the rest of the file still
    // builds.
    EXPECT_FALSE(tables.HasTable("NotATable"));
    // A table absent from the file is a null pointer in the set, so code that uses the member
    // directly has to allow for null.
    EXPECT_EQ(tables.Face, nullptr);
}

TEST_F(TableHelperTest, APositionOutsideTheRowsIsAnErrorNotARead) {
    // With three rows the valid positions are 0 to 2. The cases are the first position past the
    // end, one far beyond it, and one before the start.
    for (const char* keys : {R"({"index": {"5": 3}})", R"({"index": {"5": 99}})", R"({"index": {"5": -1}})"}) {
        SCOPED_TRACE(keys);
        TableHelper::CreateAllTable(WeaponsWith(keys), false);
        const AllTables& tables = TableHelper::AllTables();
        // Has asks only the map. It answers true here although the lookup throws, so a true answer
        // does not promise a usable row.
        EXPECT_TRUE(tables.Weapons->Has("index", 5));
        EXPECT_THROW(tables.FindTableWeaponsByIndex(5), std::out_of_range);
        std::string message = ErrorOf([&] { tables.FindTableWeaponsByIndex(5); });
        EXPECT_NE(message.find("Weapons"), std::string::npos) << message;
        EXPECT_NE(message.find("index 5"), std::string::npos) << message;
    }

    // With no rows at all, even position 0 is outside.
    TableHelper::CreateAllTable(R"({"AAKey": {"Data": [], "StringKeys": {"name": {"US": 0}}}})", false);
    EXPECT_THROW(TableHelper::AllTables().FindTableAAKeyByName("US"), std::out_of_range);
}

TEST_F(TableHelperTest, MembersMatchFieldsWhateverTheirLetterCase) {
    // The case varies at three levels: the table names, the Data, IntKeys and StringKeys members,
    // and the fields within a row and its nested record.
    TableHelper::CreateAllTable(R"({
      "aakey": {
        "data": [{"id": 1, "NAME": "US", "urlpath": "fenbao/US", "DefOrder": "US001"}],
        "INTKEYS": {"id": {"1": 0}},
        "stringKeys": {"name": {"US": 0}}
      },
      "LANGUAGE": {
        "Data": [{"Id": 3, "Name": "Regame", "chinese": {"stringvalue": "重新挑战"}}],
        "IntKeys": {"id": {"3": 0}}
      }
    })",
                                 false);
    const AllTables& tables = TableHelper::AllTables();
    const TableAAKey& us = tables.FindTableAAKeyById(1);
    EXPECT_EQ(us.Id, 1);
    EXPECT_EQ(us.Name, "US");
    EXPECT_EQ(us.UrlPath, "fenbao/US");
    EXPECT_EQ(&tables.FindTableAAKeyByName("US"), &us);
    const TableLanguage& regame = tables.FindTableLanguageById(3);
    EXPECT_EQ(regame.Chinese.value().StringValue, "重新挑战");
    // Members that are absent keep their defaults; an absent record is empty.
    EXPECT_FALSE(regame.English.has_value());
    EXPECT_TRUE(tables.language->StringKeys.empty());
}

TEST_F(TableHelperTest, MissingAndNullMembersKeepDefaultsAndWholeFloatsCountAsIntegers) {
    // Covers a null member, a row with no members, a whole number written as 2.0, and tables that
    // come without index maps.
    TableHelper::CreateAllTable(R"({
      "Face": {"Data": [{"Index": 0, "AddNum": 2.0, "Level": null}, {}], "IntKeys": {"index": {"0": 0}}},
      "valueExample": {"Data": [{"Id": 1, "LongValue": 9007199254740993, "DoubleValue": 1e-9}]},
      "arrayExample": {"Data": [{"Id": 1, "BoolArray": [true, false], "LongArray": [-4294967296]}]}
    })",
                                 false);
    const AllTables& tables = TableHelper::AllTables();
    const TableFace& face = tables.FindTableFaceByIndex(0);
    // AddNum is an integer in this table. 2.0 has no fraction and is accepted, while 1.5 in an
    // integer field fails the build.
    EXPECT_EQ(face.AddNum, 2);
    EXPECT_EQ(face.Level, "");
    EXPECT_FALSE(face.IsDouble);
    // Taken by position, because no map key leads to this empty row.
    const TableFace& empty = tables.Face->Data[1];
    EXPECT_EQ(empty.Index, 0);
    EXPECT_EQ(empty.UnlockType, "");
    // 64-bit values survive beyond the precision of a double.
    EXPECT_EQ(tables.valueExample->Data[0].LongValue, 9007199254740993LL);
    EXPECT_EQ(tables.arrayExample->Data[0].BoolArray, (std::vector<bool>{true, false}));
    // This is -2^32, which would be lost in a 32-bit integer.
    EXPECT_EQ(tables.arrayExample->Data[0].LongArray, (std::vector<std::int64_t>{-4294967296LL}));
    // A table without its maps has none.
    EXPECT_TRUE(tables.valueExample->IntKeys.empty());
}

TEST_F(TableHelperTest, DataOfTheWrongShapeFailsTheBuildNamingThePlace) {
    struct Case {
        const char* text;
        // For most cases this is the path to the bad value, with rows counted from 0: Data[1] is
        // the second row. Faults in the text as a whole have no path and are matched by a phrase.
        const char* mentions;
    };
    // Several cases sit at an edge. 4294967296 is 2^32 and does not fit an int field. "Id" and
    // "id" in one row fill the same field twice, so the error names the row and not a member.
    const Case cases[] = {
        {R"({"Weapons": {"Data": [{"Index": 0}, {"Index": 1, "AddNum": "5"}]}})", "Weapons.Data[1].AddNum"},
        {R"({"Weapons": {"Data": [{"Index": 1.5}]}})", "Weapons.Data[0].Index"},
        {R"({"Weapons": {"Data": [{"Index": 4294967296}]}})", "Weapons.Data[0].Index"},
        {R"({"Face": {"Data": [{"IsDouble": 1}]}})", "Face.Data[0].IsDouble"},
        {R"({"AAKey": {"Data": [{"Name": 7}]}})", "AAKey.Data[0].Name"},
        {R"({"AAKey": {"Data": [{"Id": 1, "id": 2}]}})", "AAKey.Data[0]"},
        {R"({"arrayExample": {"Data": [{"IntArray": [1, "2"]}]}})", "arrayExample.Data[0].IntArray[1]"},
        {R"({"language": {"Data": [{"Chinese": "完美"}]}})", "language.Data[0].Chinese"},
        {R"({"arrayExample": {"Data": [{"FloatArray": [1e300]}]}})", "range of a float"},
        {R"({"AAKey": {"Data": {}}})", "AAKey.Data"},
        {R"({"AAKey": []})", "AAKey"},
        {R"({"AAKey": {"IntKeys": {"id": {"one": 0}}}})", "AAKey.IntKeys.id.one"},
        {R"({"AAKey": {"StringKeys": {"name": {"US": "0"}}}})", "AAKey.StringKeys.name.US"},
        {R"([1, 2])", "table file"},
        {R"({"AAKey": )", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message = ErrorOf([&] { TableHelper::CreateAllTable(c.text, false); });
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        // A failed build must not leave a half-filled set behind that later lookups would use.
        EXPECT_FALSE(TableHelper::IsBuilt());
    }
}

// Text a hostile or broken package could hold: each fails the build with the
// reader's own error (never the JSON library's), in a message of a few lines.
TEST_F(TableHelperTest, HostileTextFailsWithTheReadersErrorAndAShortMessage) {
    // The brackets balance, so this is well-formed JSON and only the limit on depth can refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The quotes are part of the string, so it can stand as a value or as a key. Cut to 5000
    // characters it loses the closing quote and becomes an unfinished string.
    const std::string longText = "\"" + std::string(100000, 'x') + "\"";
    struct Case {
        std::string text;
        const char* mentions;
    };
    // 1e400 is valid JSON grammar but too large for a double, so the JSON library itself refuses
    // the number. The reader has to turn that into its own "not JSON" error.
    const Case cases[] = {
        {R"({"AwardConfig": {"Data": [{"CoinNum": 1e400}]}})", "not JSON"},
        {R"({"Weapons": {"Data": [{"AddNum": )" + deep + "}]}}", "nested deeper"},
        {deep, "nested deeper"},
        {R"({"Weapons": {"Data": [{"AddNum": )" + longText + "}]}}", "Weapons.Data[0].AddNum"},
        {R"({"AAKey": {"IntKeys": {"id": {)" + longText + ": 0}}}}", "AAKey.IntKeys.id"},
        {R"({"AAKey": )" + longText.substr(0, 5000), "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string message;
        // The JSON library's exceptions derive from std::exception but not from
        // std::runtime_error. The first handler therefore takes the reader's errors, and a library
        // error that got through lands in the second.
        try {
            TableHelper::CreateAllTable(c.text, false);
            ADD_FAILURE() << "built";
        } catch (const std::runtime_error& e) {
            message = e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not the reader's error: " << e.what();
        }
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        // Some cases carry 100000 characters of text, so this holds only if the reader shortens
        // what it quotes.
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
        EXPECT_FALSE(TableHelper::IsBuilt());
    }
}

TEST_F(TableHelperTest, Base64TextBuildsTheSameSetAsPlainText) {
    UsePackage("allInOne.txt", engine::Base64::Encode(kFixture));
    // Set before the first use of the tables, since that is when the file is read and the option
    // counts.
    Sheetlo::Config::FileType = Sheetlo::JsonFileType::Base64;
    const AllTables& fromBase64 = TableHelper::AllTables();
    // The row and the text are copied because CreateAllTable below replaces the set that
    // fromBase64 refers to.
    TableWeapons weapon = fromBase64.FindTableWeaponsByIndex(3);
    std::string chinese = fromBase64.FindTableLanguageById(70).Chinese.value().StringValue;

    TableHelper::CreateAllTable(kFixture, false);
    const AllTables& plain = TableHelper::AllTables();
    const TableWeapons& plainWeapon = plain.FindTableWeaponsByIndex(3);
    EXPECT_EQ(weapon.Index, plainWeapon.Index);
    EXPECT_EQ(weapon.UnlockType, plainWeapon.UnlockType);
    EXPECT_EQ(weapon.AddNum, plainWeapon.AddNum);
    EXPECT_EQ(chinese, plain.FindTableLanguageById(70).Chinese.value().StringValue);
    // The fixture has four members, but "NotATable" is no table and is not counted.
    EXPECT_EQ(plain.Database.size(), 3u);

    // The space and the exclamation mark are outside the Base64 alphabet, so decoding fails before
    // any JSON is read.
    EXPECT_THROW(TableHelper::CreateAllTable("not base64!", true), std::runtime_error);
    // A failed build leaves the earlier set in place.
    EXPECT_EQ(&TableHelper::AllTables(), &plain);
}

TEST_F(TableHelperTest, TheResourceIsBuiltOnceOnFirstUse) {
    UsePackage("allInOne.json", kFixture);
    // Choosing a package builds nothing; the first call to AllTables does.
    EXPECT_FALSE(TableHelper::IsBuilt());
    const AllTables& first = TableHelper::AllTables();
    // A changed file is not read again: the set is built once per process.
    UsePackage("allInOne.json", WeaponsWith(R"({"index": {"3": 0}})"));
    const AllTables& second = TableHelper::AllTables();
    EXPECT_EQ(&first, &second);
    // The second file would lead key 3 to position 0, a row with Index 0. Getting 30 shows that
    // the first file's rows are still in use.
    EXPECT_EQ(second.FindTableWeaponsByIndex(3).Index, 30);
    // An explicit Build with a set in place keeps that set, so references taken earlier stay
    // valid.
    TableHelper::Build();
    EXPECT_EQ(&TableHelper::AllTables(), &first);
}

TEST_F(TableHelperTest, WithoutASetTheFirstUseFailsAsConfigured) {
    // When the application is not playing, first use does not build the set but throws, and the
    // message asks for a build first.
    engine::Application::SetPlaying(false);
    EXPECT_EQ(ErrorOf([] { TableHelper::AllTables(); }), "Sheetlo未构建,请先构建！");
    // Playing again, so that the next call gets as far as looking for the resource.
    engine::Application::SetPlaying(true);

    UseEmptyPackage();
    std::string missing = ErrorOf([] { TableHelper::AllTables(); });
    EXPECT_NE(missing.find("Sheetlo/allInOne"), std::string::npos) << missing;
    EXPECT_FALSE(TableHelper::IsBuilt());

    // In this mode AllTables does not load by itself; its message tells the caller to start
    // BuildAsync.
    Sheetlo::Config::LoadMode = Sheetlo::LoadMode::Addressable;
    EXPECT_EQ(ErrorOf([] { TableHelper::AllTables(); }), "Addressable模式下请调用异步方法：BuildAsync()主动构建");
    // The value 7 stands for no load mode, and it is reported instead of being treated as one of
    // the known modes.
    Sheetlo::Config::LoadMode = static_cast<Sheetlo::LoadMode>(7);
    EXPECT_THROW(TableHelper::Build(), std::out_of_range);
}

// A table file that is there but cannot be opened is not reported missing.
TEST_F(TableHelperTest, AFileThatCannotBeOpenedIsReportedWithTheSystemsReason) {
    UsePackage("allInOne.json", kFixture);
    // Every descriptor taken, below a lowered limit.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    // Only the soft limit is lowered, which a process may raise again up to the hard limit without
    // special rights. The minimum keeps an already smaller limit as it is, and 256 keeps the loop
    // below short.
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    // Opens files until the system refuses, so that Build has no descriptor left for the table
    // file.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(fd);
    std::exception_ptr failure;
    try {
        TableHelper::Build();
    } catch (...) {
        failure = std::current_exception(); // looked at once descriptors are back: the sanitizers need some
    }
    // The descriptors are released and the limit restored before anything is checked, so a failing
    // check cannot leave the process short of them.
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old);
    // Throws the stored exception again so that ErrorOf can read its text. If Build did not throw,
    // the message is empty and the next check fails.
    std::string message = ErrorOf([failure] {
        if (failure) std::rethrow_exception(failure);
    });
    // This is the system's text for the error EMFILE, which shows that the real cause was passed
    // on.
    EXPECT_NE(message.find("Too many open files"), std::string::npos) << message;
    EXPECT_EQ(message.find("missing"), std::string::npos) << message;
    EXPECT_FALSE(TableHelper::IsBuilt());
}

TEST_F(TableHelperTest, ShutdownForgetsTheSetAndTheOptions) {
    TableHelper::CreateAllTable(kFixture, false);
    // Base64 is not the default, so finding Json after the restart shows that the option was
    // reset.
    Sheetlo::Config::FileType = Sheetlo::JsonFileType::Base64;
    Restart();
    EXPECT_FALSE(TableHelper::IsBuilt());
    EXPECT_EQ(Sheetlo::Config::FileType, Sheetlo::JsonFileType::Json);
    EXPECT_EQ(Sheetlo::Config::LoadMode, Sheetlo::LoadMode::Resource);
}

TEST_F(TableHelperTest, LinksAnswerRowsOfOtherTablesAndNoneForBlankKeys) {
    // Blank keys answer none before any table is asked, even with no set.
    EXPECT_EQ(AllTables::GetLink("valueExample", "name", std::string("")), nullptr);
    EXPECT_EQ(AllTables::GetLink("valueExample", "name", std::string(" \t ")), nullptr);
    // A key with text in it does need the tables, so without a set this throws, unlike the blank
    // keys above.
    EXPECT_EQ(ErrorOf([] { AllTables::GetLink("valueExample", "name", std::string("first")); }),
              "未构建AllTable实例");

    TableHelper::CreateAllTable(kLinkFixture, false);
    const AllTables& tables = TableHelper::AllTables();
    // Row "l1" stores names, not rows. Each Row call follows its name through the other table's
    // map: "first" leads to position 0 of valueExample.
    const TableLinkExample& linked = tables.FindTableLinkExampleByName("l1");
    ASSERT_NE(linked.ValueExampleRow(), nullptr);
    EXPECT_EQ(linked.ValueExampleRow()->LongValue, 9007199254740993LL);
    EXPECT_EQ(linked.ArrayExampleRow()->StringArray, (std::vector<std::string>{"a", "乙"}));
    EXPECT_EQ(linked.EnumExampleRow()->Enum(), EnumEnumExample::Belt);
    // This row has a space in one link and an empty string in the other, and both count as no
    // link.
    const TableLinkExample& blank = tables.FindTableLinkExampleById(2);
    EXPECT_EQ(blank.ValueExampleRow(), nullptr);
    EXPECT_EQ(blank.ArrayExampleRow(), nullptr);

    // A list of keys gives one entry per key in the same order. The blank key keeps its place as
    // null, and a repeated key gives the same row again.
    auto rows = AllTables::GetLink("enumExample", "name", std::vector<std::string>{"Belt", "", "Belt"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[1], nullptr);
    EXPECT_EQ(rows[0], rows[2]);
    // An integer key goes through the IntKeys map, where 4 leads to position 0.
    auto byId = AllTables::GetLink<TableEnumExample>("enumExample", "id", std::vector<int>{4});
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId[0]->EnumName, "Belt");
    // Key 4 does exist in enumExample, so it is the wrong row type that makes this throw.
    EXPECT_THROW(AllTables::GetLink<TableValueExample>("enumExample", "id", 4), std::logic_error);
    // A key that is not blank but matches no row is an error, so null from a link means a blank
    // key and not a bad one.
    EXPECT_THROW(AllTables::GetLink("enumExample", "name", std::string("Armor")), std::out_of_range);
}

} // namespace
