#include "app/GameContent.h"

#include "foundation/FoundationContent.h"
#include "songs/SongsContent.h"

void RegisterGameContent() {
    RegisterFoundationContent();
    RegisterSongsContent();
}
