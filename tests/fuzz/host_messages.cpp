// Messages from the native layer: any receiver, method and text, delivered
// at the next frames to the SDK's receiver and whatever else listens.
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/host/Host.h"
#include "sdk/PelmoSdk.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    static const bool started = [] {
        PelmoSdk::Instance();
        return true;
    }();
    (void)started;
    static const char* const kMethods[] = {engine::Host::kVideoMessage, engine::Host::kIntersMessage,
                                           engine::Host::kRemoteConfigMessage};
    FuzzedDataProvider in(data, size);
    // Something waits for each kind of answer.
    PelmoSdk::ShowVideo("revive", [] {}, [] {});
    PelmoSdk::ShowInters("win", [] {});
    // A time-out of 0 ends within these frames: a wait still pending when
    // the process exits would read as a leak.
    PelmoSdk::RequestRemoteConfig([](const std::string&) {}, 0);
    while (in.remaining_bytes() > 0) {
        std::string receiver = in.ConsumeBool() ? engine::Host::kSdkReceiver : in.ConsumeRandomLengthString(24);
        std::string method = in.ConsumeBool() ? kMethods[in.ConsumeIntegralInRange<int>(0, 2)]
                                              : in.ConsumeRandomLengthString(24);
        engine::Host::PostMessage(receiver, method, in.ConsumeRandomLengthString(512),
                                  in.ConsumeIntegralInRange<int>(1, 3));
    }
    fuzz::Frames(4);
    return 0;
}
