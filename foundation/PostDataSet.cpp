/*
 * Publishes the newest component as the instance and switches its post effect between light and
 * normal settings, the latter using the bloom spread recorded in Awake.
 */
#include "foundation/PostDataSet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
struct State {
    engine::Ref<PostDataSet> instance;
    State() {
        engine::Engine::OnShutdown([this] { instance.Reset(); });
    }
};
State& state() {
    static State s;
    return s;
}
} // namespace

PostDataSet* PostDataSet::Instance() { return state().instance.get(); }

void PostDataSet::Awake() {
    state().instance = this;
    if (!mobilePost) mobilePost = gameObject()->GetComponent<engine::MobilePostProcessing>();
    if (auto* post = mobilePost.get()) bloomdi = post->bloomDiffusion;
}

void PostDataSet::OnDestroy() {
    // Comparing ids keeps an older component that is destroyed late from clearing the newer one
    // that replaced it.
    if (state().instance.Id() == Id()) state().instance.Reset(); // Refs read null in teardown
}

void PostDataSet::SetData(bool low) {
    auto* post = mobilePost.get();
    if (!post) return;
    post->bloomDiffusion = low ? 0.0f : bloomdi;
    post->imageFiltering = !low;
}
