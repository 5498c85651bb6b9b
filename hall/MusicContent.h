#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class LittleItem;

// The hall's song list: one row per song in play order, built one per frame
// with a staggered slide-in, rows reused from MusicCenter::littleItems; one
// song previews by itself. When the hall is left the rows are parked under
// the persistent VeskAdsManager object before anything of the scene is
// destroyed, so the next list finds them whole.
class MusicContent : public engine::Component {
public:
    static constexpr float kRowStep = 73;   // rows are this far apart
    static constexpr float kTopGap = 40;    // above the first row, and added to the content's height
    static constexpr float kSlide = 0.2f;   // s a placed row slides in
    static constexpr float kStagger = 0.05f; // s between rows' slides

    bool WantsFrameSteps() const override { return false; }

    std::vector<std::shared_ptr<engine::Texture2D>> nanduStyle, loveStyle, starStyle;
    engine::Ref<engine::GameObject> Coinless;
    engine::Ref<engine::Transform> empty_parent;
    std::vector<engine::Ref<LittleItem>> littleItemList;
    engine::Ref<engine::ui::RectTransform> rectC;
    bool isPlayMusic = false;
    std::shared_ptr<engine::Material> lgChoose;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    float litlen = 0;
    int effect = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    engine::Routine CreateMusicItemUI();
    void AnimLittleOnce(LittleItem* row);
    void TryPlayTJ(LittleItem* row);
    // Every row of littleItems under VeskAdsManager's object, inactive.
    static void ParkRows();
    // The row of littleItems for the song, or none.
    static LittleItem* RowOf(const std::string& musicId);
    bool Building() const { return building_; }

private:
    bool building_ = false;
};
