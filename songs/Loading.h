#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "songs/LayoutGenerator.h"
#include "songs/Rhythm.h"

// The working part of the game loading scene: shows the cover, fetches the
// song's audio and beat map, lays the level out and loads "Game". After 3 s
// without success it shows the network-error overlay, whose retry switches to
// a song that can be played from the device.
class Loading : public engine::Component {
public:
    static Loading* Instance() { return instance_.get(); }

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> loadValue;
    engine::Ref<engine::ui::RawImage> fm;
    engine::Ref<engine::GameObject> NetERR;
    engine::Ref<engine::ui::Button> NetRetry;
    engine::tween::Tween tw;
    bool isLoadClipOk = false, isLoadJsonOk = false, isPosOk = false;
    float starTime = 0, endTime = 0;
    float loadTime = 0;
    bool isFail = false;
    bool is_net_fail = false;
    bool hasNet = false;
    float posEndTime = 0;
    std::vector<Rhythm> list;
    LayoutGenerator generator;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnStart();
    void SetNewMusic();
    void LoadDownTask();
    void LoadGameNeedclip();
    void LoadGameNeedjson();
    void setNowClip(const std::shared_ptr<engine::AudioClip>& clip);
    void setNowJson(const std::string& text);
    void SetFm();
    void FmSet(const std::shared_ptr<engine::Texture2D>& texture);
    void SetValue();
    void OpenNetErr();

    // The current song is the built-in song of a new player.
    static bool IsBuiltInSong();

private:
    engine::Routine LoadGame();
    engine::GameObject* Dialog() const;

    static engine::Ref<Loading> instance_;
    int attempt_ = 0;           // results of an older attempt are ignored
    bool clipArrived_ = false;  // for the failure report: never cleared by the layout
    bool jsonArrived_ = false;
    engine::RoutineHandle loadGameRoutine_;
    engine::tween::Tween dialogTween_;
};
