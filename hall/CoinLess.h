#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "songs/MusicItem.h"

// The pop-up for a song that costs more coins than the wallet holds. A song
// row fills item and fmMusic (the cover it shows) and opens it.
class CoinLess : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    MusicItem item;
    std::shared_ptr<engine::Texture2D> fmMusic;

    void OnOpen();
};
