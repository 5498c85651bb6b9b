#pragma once

namespace Norvane::Excel2Json::Export {

// Marker base of every row record, so that rows of any table can be handed
// out through the untyped interfaces.
class ITableValue {
public:
    virtual ~ITableValue() = default;
};

} // namespace Norvane::Excel2Json::Export
