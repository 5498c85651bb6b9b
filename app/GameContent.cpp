/*
 * Calls the registration routine of each content area in turn: foundation, test tools, SDK
 * interface, songs, then run.
 */
#include "app/GameContent.h"

#include "foundation/FoundationContent.h"
#include "foundation/TestToolsContent.h"
#include "run/RunContent.h"
#include "sdk/SdkUiContent.h"
#include "songs/SongsContent.h"

void RegisterGameContent() {
    RegisterFoundationContent();
    RegisterTestToolsContent();
    RegisterSdkUiContent();
    RegisterSongsContent();
    RegisterRunContent();
}
