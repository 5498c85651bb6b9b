#include "foundation/GamerootScene.h"

#include "engine/core/SceneManager.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/FpsTool.h"
#include "foundation/LanguageManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "foundation/VeskInGameNationalitySelect.h"
#include "run/GetPointPath.h"
#include "sdk/PelmoSdk.h"
#include "songs/MusicCenter.h"

void GamerootScene::Start() {
    // Each accessor creates its manager on first use, so this is also the
    // order in which the persistent objects come into being. Nothing here
    // reads the game tables.
    FpsTool::Init();
    PelmoSdk::Instance()->Build();
    Quillet::PanelManager::Instance()->Init();
    ConfigCenter::Instance()->Init();
    ConfigCenter::Instance()->isNewOpenApp = true;
    MusicCenter::Instance()->Init();
    PlayerCenter::Instance()->Init();
    SoundManager::Instance()->Init();
    LanguageManager::Instance()->Init();
    CoinStarManager::Instance()->StartInit();
    GetPointPath::Instance()->Init();

    auto* picker = engine::FindObjectOfType<VeskInGameNationalitySelect>();
    if (!picker || !picker->isTestMode) engine::SceneManager::LoadScene("LoadHall");
}
