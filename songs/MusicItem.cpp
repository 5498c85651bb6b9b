/*
 * Turns one JSON catalogue record into a MusicItem whose fields are all text, and interprets the
 * unlock fields only when asked. FromJson passes each member through ReadField, and UnlockType and
 * UnlockCost read the stored text afresh on each call, so editing a field changes their answer at
 * once.
 */
#include "songs/MusicItem.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace {
void ReadField(const nlohmann::json& record, const char* name, std::string& field) {
    auto it = record.find(name);
    // A number or true/false stands as its text; an object or an array is
    // no field's value and leaves it empty.
    if (it == record.end() || it->is_null() || it->is_structured()) return;
    // dump() would put quotes round a string, so strings are taken directly. The number 12 becomes
    // "12", while 12.0 becomes "12.0", which UnlockCost answers with 0.
    field = it->is_string() ? it->get<std::string>() : it->dump();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
} // namespace

int MusicItem::UnlockType() const {
    if (unlockType == "coin") return 0;
    if (unlockType == "video") return 1;
    return 2;
}

int MusicItem::UnlockCost() const {
    std::size_t begin = 0, end = unlockCost.size();
    while (begin < end && IsSpace(unlockCost[begin])) ++begin;
    while (end > begin && IsSpace(unlockCost[end - 1])) --end;
    // from_chars takes a leading minus but no plus, so the plus is stepped over here: " +50 "
    // gives 50.
    if (begin < end && unlockCost[begin] == '+') ++begin;
    std::int32_t value = 0;
    const char* first = unlockCost.data() + begin;
    const char* last = unlockCost.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Overflow sets ec, and trailing text such as the "a" of "12a" leaves ptr short of last.
    if (ec != std::errc() || ptr != last || first == last) return 0;
    return value;
}

MusicItem MusicItem::FromJson(const nlohmann::json& record) {
    MusicItem m;
    ReadField(record, "musicId", m.musicId);
    ReadField(record, "orderNumber", m.orderNumber);
    ReadField(record, "musicName", m.musicName);
    ReadField(record, "singerName", m.singerName);
    ReadField(record, "coverFile", m.coverFile);
    ReadField(record, "style", m.style);
    ReadField(record, "musicFile", m.musicFile);
    ReadField(record, "unlockType", m.unlockType);
    ReadField(record, "unlockCost", m.unlockCost);
    ReadField(record, "ex_show", m.ex_show);
    ReadField(record, "ex_listen", m.ex_listen);
    ReadField(record, "ex_level", m.ex_level);
    ReadField(record, "ex_tag1_genre", m.ex_tag1_genre);
    ReadField(record, "ex_tag2_speed", m.ex_tag2_speed);
    ReadField(record, "ex_tag3_scene", m.ex_tag3_scene);
    ReadField(record, "ex_tag4_mood", m.ex_tag4_mood);
    ReadField(record, "ex_tag5_language", m.ex_tag5_language);
    ReadField(record, "ex_ItemId", m.ex_ItemId);
    ReadField(record, "ex_copyright", m.ex_copyright);
    ReadField(record, "ex_newjson", m.ex_newjson);
    ReadField(record, "json_qbtr", m.json_qbtr);
    return m;
}
