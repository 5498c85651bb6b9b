#pragma once
#include "engine/device/Device.h"

// The one network test of the loading scenes: any reachability will do.
class NetCheck {
public:
    static bool SimpleCheckNet() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }
};
