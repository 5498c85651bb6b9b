/*
 * Offers a channel's exit call and a query whether it supports one.
 */
#pragma once

namespace Pelmo {

class IExit {
public:
    virtual ~IExit() = default;
    virtual void Exit() = 0;
    virtual bool IsSupportExit() = 0;
};

} // namespace Pelmo
