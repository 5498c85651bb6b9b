#pragma once
#include <mutex>

// The facade of the publisher's services, a singleton of its own kind. Until
// the SDK lands, Build only takes its place in the start-up order.
class PelmoSdk {
public:
    static PelmoSdk* Instance();
    void Build() {}
};
