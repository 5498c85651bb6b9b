#pragma once
#include <functional>

#include "foundation/analytics/DotName.h"
#include "foundation/analytics/DotType.h"
#include "foundation/analytics/DotValue.h"

// The foundation's own analytics (the frame-rate watch, the wallet) go out
// through the SDK, which sits a layer above: the SDK's ads manager fills these
// calls. Unfilled (no SDK linked in), the schema reads kelsid and nothing goes
// out.
class AnalyticsSink {
public:
    struct Calls {
        std::function<DotType()> dotType;
        std::function<void(const DotName&, const Pelmo::DotValues&)> doEventMultiple;
        std::function<void(const Pelmo::DotValues&)> setUserProperty;
    };
    static void Fill(Calls calls);

    static DotType DotT();
    static void DoEventMultiple(const DotName& eventName, const Pelmo::DotValues& pairs);
    static void SetUserProperty(const Pelmo::DotValues& pairs);
};
