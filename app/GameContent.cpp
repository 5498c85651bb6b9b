/*
 * Gathers the game's registrations behind one call. The start-up list for the boot scene is handed
 * over first, then each area of the game registers its own content. The list holds functions
 * rather than managers, so the managers come up when its entries run, in the order written.
 */
#include "app/GameContent.h"

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/RolePage.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/FoundationContent.h"
#include "foundation/FpsTool.h"
#include "foundation/GamerootScene.h"
#include "foundation/LanguageManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "foundation/TestToolsContent.h"
#include "hall/HallContent.h"
#include "run/GameCanvas.h"
#include "run/GetPointPath.h"
#include "run/RunContent.h"
#include "results/ResultsContent.h"
#include "sdk/PelmoSdk.h"
#include "sdk/SdkUiContent.h"
#include "songs/MusicCenter.h"
#include "songs/SongsContent.h"

// Reordering the entries changes which managers already exist when a later Init runs.
void RegisterStartUp() {
    // Each accessor creates its manager on first use, so this is also the
    // order in which the persistent objects come into being. Nothing here
    // reads the game tables.
    GamerootScene::SetStartUp({
        [] { FpsTool::Init(); },
        [] { PelmoSdk::Instance()->Build(); },
        [] { Quillet::PanelManager::Instance()->Init(); },
        [] {
            ConfigCenter::Instance()->Init();
            // Set after Init has returned, so the flag ends up true whatever Init does to it.
            ConfigCenter::Instance()->isNewOpenApp = true;
        },
        [] { MusicCenter::Instance()->Init(); },
        [] { PlayerCenter::Instance()->Init(); },
        [] { SoundManager::Instance()->Init(); },
        [] { LanguageManager::Instance()->Init(); },
        [] { CoinStarManager::Instance()->StartInit(); },
        [] { GetPointPath::Instance()->Init(); },
    });
}

// New content needs its register call added here to be part of the game's set.
void RegisterGameContent() {
    RegisterStartUp();
    RegisterFoundationContent();
    RegisterTestToolsContent();
    RegisterSdkUiContent();
    RegisterSongsContent();
    RegisterRunContent();
    RegisterGameCanvas();
    RegisterCosmeticsContent();
    RegisterRolePage();
    RegisterHallContent();
    RegisterResultsContent();
}
