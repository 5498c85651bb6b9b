/*
 * Builds the JSON texts for analytics events. CreateReportJson wraps the data in an envelope with
 * event name and level, going through Begin, the data and then Finish; CreateDataReportJson
 * returns the data object alone. Both work in the member Data, which every call resets first, so
 * one creator serves one call at a time. The ordered JSON type keeps members in the order they
 * were added.
 */
#include "sdk/ReportDataCreator.h"

#include <charconv>

#include "foundation/TextBlank.h"

namespace Pelmo {

namespace {
std::string Dump(const nlohmann::ordered_json& j) {
    // A text that is not valid UTF-8 must not stop the event.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The value of a pair as the back end expects it: integers and floating
// numbers go through their text form, so a float keeps its own digits
// (0.1f is 0.1, not 0.10000000149011612).
nlohmann::ordered_json PairValue(const DotValue& v) {
    // Returned before the text form is taken, so it stays a JSON true or false and does not become
    // a string.
    if (v.IsBool()) return std::get<bool>(v.value());
    std::string text = v.ToText();
    if (v.IsInteger()) {
        std::int64_t n = 0;
        std::from_chars(text.data(), text.data() + text.size(), n);
        return n;
    }
    if (v.IsFloating()) {
        double d = 0;
        auto res = std::from_chars(text.data(), text.data() + text.size(), d);
        if (res.ec != std::errc()) return nullptr; // NaN or an infinity: JSON has no number for it
        return d;
    }
    return text;
}
} // namespace

void ReportDataCreator::Begin(const std::string& eventName) {
    Result = nlohmann::ordered_json::object();
    Data = nlohmann::ordered_json::object();
    Result["eventName"] = eventName;
}

void ReportDataCreator::AddPairs(const DotValues& pairs) {
    // Keys sit at even positions and are turned into text whatever their type. A last key without
    // a value is dropped: three entries give one pair. A repeated key keeps its first position but
    // takes the later value.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) Data[pairs[i].ToText()] = PairValue(pairs[i + 1]);
}

std::string ReportDataCreator::Finish(EventLevel level) {
    // Data is copied into the envelope, so everything has to be added before this call.
    Result["data"] = Data;
    Result["level"] = static_cast<int>(level);
    return Dump(Result);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& field,
                                                const std::string& value, EventLevel level) {
    Begin(eventName);
    // A blank field name still sends the event, with "data" as an empty object.
    if (!IsBlankText(field)) Data[field] = value;
    return Finish(level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& field, float value,
                                                EventLevel level) {
    Begin(eventName);
    if (!IsBlankText(field)) Data[field] = static_cast<double>(value);
    return Finish(level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& field,
                                                std::int64_t value, EventLevel level) {
    Begin(eventName);
    if (!IsBlankText(field)) Data[field] = value;
    return Finish(level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const DotValues& pairs,
                                                EventLevel level) {
    Begin(eventName);
    AddPairs(pairs);
    return Finish(level);
}

// Leaves Result untouched; a field "mode" with value "easy" gives {"mode":"easy"}, and a blank
// field gives {}.
std::string ReportDataCreator::CreateDataReportJson(const std::string& field, const std::string& value) {
    Data = nlohmann::ordered_json::object();
    if (!IsBlankText(field)) Data[field] = value;
    return Dump(Data);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& field, float value) {
    Data = nlohmann::ordered_json::object();
    if (!IsBlankText(field)) Data[field] = static_cast<double>(value);
    return Dump(Data);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& field, std::int64_t value) {
    Data = nlohmann::ordered_json::object();
    if (!IsBlankText(field)) Data[field] = value;
    return Dump(Data);
}

// Values follow the same conversion as in the enveloped form, since both use AddPairs; an empty
// list gives {}.
std::string ReportDataCreator::CreateDataReportJson(const DotValues& pairs) {
    Data = nlohmann::ordered_json::object();
    AddPairs(pairs);
    return Dump(Data);
}

} // namespace Pelmo
