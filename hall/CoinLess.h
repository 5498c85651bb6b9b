#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "songs/MusicItem.h"

namespace engine {
class AudioSource;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class RawImage;
class Text;
} // namespace ui
} // namespace engine

// The pop-up for a song that costs more coins than the wallet holds: the
// song, the coins held against the price, its preview excerpt on the
// pop-up's own source, and a rewarded advert worth 500 coins. A song row
// fills item and fmMusic (the cover it shows) and opens it. The object stays
// active; it shows and hides through its canvas group.
class CoinLess : public engine::Component {
public:
    static constexpr int kAdvertCoins = 500;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.1f;

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::RawImage> fm;
    engine::Ref<engine::ui::Text> coin;
    engine::Ref<engine::ui::Text> musicName, singer;
    engine::Ref<engine::ui::Button> adunlock;
    engine::Ref<engine::ui::Button> playClip, pauseClip;
    std::string clipPath;
    std::shared_ptr<engine::AudioClip> audioClip;
    MusicItem item;
    std::shared_ptr<engine::Texture2D> fmMusic;
    engine::Ref<engine::ui::Button> close;
    bool isHomePlay = false;

    // The panel that scales (the first child), the canvas group and the
    // pop-up's own player, each looked up once.
    engine::Transform* Child();
    engine::ui::CanvasGroup* Cgroup();
    engine::AudioSource* Souce();

    void OnOpen();
    void OpenAnim();
    void GetClip();
    void SetClip(const std::shared_ptr<engine::AudioClip>& clip, float start);
    void TryPlayClip();
    void MusicPause();
    void ClosePage();
    void ADadd();

    // True from OnOpen until ClosePage.
    bool IsOpen() const { return open_; }
    // "<color=red>held</color>/price" while held is below the price, else "held/price".
    static std::string CoinText(int held, const std::string& price, bool red);

private:
    void Reward();
    float ListenSeconds() const;

    engine::Ref<engine::Transform> child_;
    engine::Ref<engine::ui::CanvasGroup> cgroup_;
    engine::Ref<engine::AudioSource> source_;
    bool open_ = false;
    // Which opening a clip load belongs to: a clip arriving after the
    // pop-up closed, or reopened for another song, is not this opening's.
    int opening_ = 0;
    // The hall's preview was playing when this opening paused it.
    bool pausedHall_ = false;
};
