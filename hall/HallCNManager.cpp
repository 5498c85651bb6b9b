#include "hall/HallCNManager.h"

#include "sdk/LoadingAD.h"

engine::Ref<HallCNManager> HallCNManager::instance_;

void HallCNManager::Awake() { instance_ = engine::Ref<HallCNManager>(this); }

void HallCNManager::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}
