#pragma once
#include <any>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/IAREvent.h"

class LittleItem;

// The song list's filter tabs (all songs, "hard", "superhard", favourites)
// and the search button. Rows a filter leaves out wait under emptyParent.
// Until the list hands its rows over (TakeList) the tabs take no presses
// and the song page's opening lays nothing out: the list is still placing
// the rows itself.
class LevelChoose : public engine::Component, public IAREvent {
public:
    static constexpr const char* kLoveTemplate = "Prefabs/loveList";
    static constexpr const char* kTipTemplate = "Prefabs/FavoritesTip";
    static constexpr float kRowStep = 73, kTopGap = 40, kLoveHeaderY = -15;

    bool WantsFrameSteps() const override { return false; }

    std::vector<engine::Ref<engine::ui::Toggle>> toggles; // all, hard, superhard, favourites
    engine::Ref<engine::ui::Button> btnSeach;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> seachPage;
    std::vector<engine::Ref<engine::GameObject>> ToggImgs;
    engine::Ref<engine::GameObject> oldImg;
    std::vector<engine::Ref<engine::ui::Text>> texts;
    glm::vec4 colorBlack{1.0f, 1.0f, 1.0f, 0.5f};
    glm::vec4 colorWrite{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> love, loveTip;
    float animTime = 0.2f;
    float delayTime = 0.05f;
    std::vector<engine::tween::Tween> tweenList;
    engine::Ref<engine::Transform> emptyParent;
    std::vector<engine::Ref<LittleItem>> littleItemList;
    engine::Ref<engine::ui::RectTransform> contentRectTransform;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    float litlen = 0;
    int cooo = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void OnOpen(const std::any&);
    void OnClose(const std::any&);
    void OnBtnClick(bool on, int tab, const std::string& level);
    void OnBtnClick4(bool on);
    void OnBtnClick5();
    void ChangeTextAlph(int tab);
    // The list's rows, once it has placed them all.
    void TakeList(const std::vector<engine::Ref<LittleItem>>& rows);
    bool HasList() const { return handedOver_; }

private:
    void RefillFromRows();
    void KillSlides();
    bool ShowImage(int tab); // false when the tab's image is already shown
    void Place(engine::ui::RectTransform* rt, float y, float toX, float delay);
    // A row the filter leaves out waits under emptyParent; a shown one takes
    // sibling slot at height y and slides in.
    void LeaveOut(LittleItem* row);
    void ShowRow(LittleItem* row, int slot, float y);
    void SetContentHeight(int rows);
    void SetTabsInteractable(bool on);
    bool handedOver_ = false;
};
