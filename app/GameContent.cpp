#include "app/GameContent.h"

#include "foundation/FoundationContent.h"
#include "run/RunContent.h"
#include "sdk/SdkUiContent.h"
#include "songs/SongsContent.h"

void RegisterGameContent() {
    RegisterFoundationContent();
    RegisterSdkUiContent();
    RegisterSongsContent();
    RegisterRunContent();
}
