#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/analytics/DotValue.h"
#include "sdk/EventLevel.h"

namespace Pelmo {

// Formats one analytics event as the JSON text the native layer takes:
// {"eventName":...,"data":{...},"level":n}, members in that order. The two
// documents are reused and cleared at the start of every event, so an event
// never carries fields of an earlier one.
class ReportDataCreator {
public:
    // A blank field name (empty or white space only) adds no field.
    std::string CreateReportJson(const std::string& eventName, const std::string& field, const std::string& value,
                                 EventLevel level);
    // The float is widened to double as it is.
    std::string CreateReportJson(const std::string& eventName, const std::string& field, float value,
                                 EventLevel level);
    std::string CreateReportJson(const std::string& eventName, const std::string& field, std::int64_t value,
                                 EventLevel level);
    std::string CreateReportJson(const std::string& eventName, const std::string& field, int value,
                                 EventLevel level) {
        return CreateReportJson(eventName, field, static_cast<std::int64_t>(value), level);
    }
    // Pairs two at a time; an odd last element is dropped, a repeated key
    // takes the later value in its first position.
    std::string CreateReportJson(const std::string& eventName, const DotValues& pairs, EventLevel level);

    // The text of the data object alone.
    std::string CreateDataReportJson(const std::string& field, const std::string& value);
    std::string CreateDataReportJson(const std::string& field, float value);
    std::string CreateDataReportJson(const std::string& field, std::int64_t value);
    std::string CreateDataReportJson(const std::string& field, int value) {
        return CreateDataReportJson(field, static_cast<std::int64_t>(value));
    }
    std::string CreateDataReportJson(const DotValues& pairs);

private:
    void Begin(const std::string& eventName);
    void AddPairs(const DotValues& pairs);
    std::string Finish(EventLevel level);

    nlohmann::ordered_json Result = nlohmann::ordered_json::object();
    nlohmann::ordered_json Data = nlohmann::ordered_json::object();
};

} // namespace Pelmo
