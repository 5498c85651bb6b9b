#include "foundation/analytics/AnalyticsSink.h"

#include <utility>

namespace {
// Filled once by code, never reset: it holds no state of a run.
AnalyticsSink::Calls& calls() {
    static AnalyticsSink::Calls c;
    return c;
}
} // namespace

void AnalyticsSink::Fill(Calls filled) { calls() = std::move(filled); }

DotType AnalyticsSink::DotT() { return calls().dotType ? calls().dotType() : kelsid; }

void AnalyticsSink::DoEventMultiple(const DotName& eventName, const Pelmo::DotValues& pairs) {
    if (calls().doEventMultiple) calls().doEventMultiple(eventName, pairs);
}

void AnalyticsSink::SetUserProperty(const Pelmo::DotValues& pairs) {
    if (calls().setUserProperty) calls().setUserProperty(pairs);
}
