#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "foundation/MonoRollingText.h"
#include "songs/MusicItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class RectTransform;
} // namespace ui
} // namespace engine

// One song row: cover, name and singer (scrolling when too long), difficulty,
// stars, favourite heart, lock, and the buttons that preview, unlock and
// start the song. One row per song for the whole process: the hall list and
// the result screen's list share it, so nothing here assumes the hall exists.
class LittleItem : public engine::Component {
public:
    static constexpr float kSpinDegrees = -10; // spinner turn per frame while loading

    // The older result screen's chosen next-song row while that screen
    // shows it (set by the screen, which lies above the hall); its start
    // reports the next-song press.
    static inline engine::Ref<LittleItem> resultNextRow;

    MusicItem item;
    std::vector<std::shared_ptr<engine::Texture2D>> nanduStyle;
    std::vector<std::shared_ptr<engine::Texture2D>> loveStyle; // 0 favourite, 1 plain
    bool love = false;
    std::vector<std::shared_ptr<engine::Texture2D>> starStyle; // 1 the lit star
    engine::Ref<engine::ui::Button> beginBtn, adBtn, coinBtn;
    std::shared_ptr<engine::Material> lgChoose;
    engine::Ref<engine::GameObject> coinless;
    engine::Ref<engine::ui::Button> play, pause;
    std::string unlockType;
    bool isHall = false;
    engine::Ref<engine::ui::Button> kuai;
    engine::Ref<engine::Transform> dowloding;
    bool isdow = false;
    engine::Ref<engine::ui::RectTransform> viewRect_music, textRect_music_name;
    engine::Ref<engine::ui::RectTransform> viewRect_singer, textRect_singer_name;
    glm::vec3 v3_music_targetPos{0.0f}, v3_singer_targetPos{0.0f};
    glm::vec3 v3_music_restartPos{0.0f}, v3_singer_restartPos{0.0f};
    // World units a second: the pace of the game's marquees.
    float animSpeed = MonoRollingText::kRollSpeed;
    bool hasBeenCalculateRect = false;
    bool Inited = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // What a song list hands every row it makes: the sprites, the highlight
    // and its coin-shortage pop-up.
    struct ListLook {
        std::vector<std::shared_ptr<engine::Texture2D>> nanduStyle, loveStyle, starStyle;
        std::shared_ptr<engine::Material> lgChoose;
        engine::Ref<engine::GameObject> coinless;
    };
    // Makes a song's row on a built row object and lists it in the song
    // catalogue's rows, which outlive the scene.
    static LittleItem* Make(engine::GameObject* go, const MusicItem& song, const ListLook& look);

    void ItemInfoInit(const MusicItem& song);
    std::string UnlockOpenCheck(const std::string& kind);
    // Re-applies the lock state with the row's working kind.
    void OnEnter();
    engine::ui::RectTransform* RectTransform();
    bool PlayCheck() const;

    void TryPlayMusic();
    void MusicPause();
    void SetClip(const std::shared_ptr<engine::AudioClip>& clip, float start);
    void CloseDowloading();

    void CoinUnlock();
    void ADUnLock();
    void ADUnLockFree();
    void ADUnLockR();
    void SetLove();
    // The favourite state given by the result screen's next-song card.
    void SetLove(bool value);
    void playGame(const MusicItem& song);
    void XJSet();
    std::shared_ptr<engine::Texture2D> GetFm() const;
    void SetFm(const std::shared_ptr<engine::Texture2D>& texture);

    // unlockCost as a whole number; false (and logged) for anything else, so
    // a damaged price never sells the song for nothing.
    static bool ParseCost(const std::string& text, int& cost);
    // The beat-map name with the difficulty suffix before its last five
    // characters ("abc.json" -> "abc_easy.json"); shorter names stay.
    static std::string BeatMapName(const std::string& name, const std::string& level);
    // The language key that names a difficulty ("hard", "superhard", anything
    // else easy): every place that shows a song's level takes its name here.
    static const char* LevelKey(const std::string& exLevel);

private:
    void GiveBeginStart(bool withAnalytics);
    void ShowBeginHideUnlocks(bool hideCoin);
    void MarkUnlocked();
    void ShowLove();
    void SendAction(int action) const; // 0 start, 1 coin unlock, 2 advert unlock
    void ScrollText(engine::ui::RectTransform* view, engine::ui::RectTransform* text, const glm::vec3& target,
                    const glm::vec3& restart);

    engine::Ref<engine::ui::RectTransform> rectTransform_;
    // The scene load during which a preview was asked for or a start
    // pressed: a clip arriving in a later scene is not played, and a start
    // press while a start of this scene is pending is ignored.
    int previewLoad_ = -1;
    static int& StartLoad(); // shared: one start at a time, whichever row
    bool unlockedAtSetUp_ = false;
};
