#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/tables/TableCloths.h"
#include "foundation/tables/TableFace.h"
#include "foundation/tables/TableWeapons.h"

namespace engine {
class Camera;
struct Prefab;
class Texture2D;
} // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
class AwardItem;
class CoinPool;
class MoneyPar;
class SetTextStr;

// The award chest: nine face-down cards, one the gift's skin and eight coin
// amounts, of which the player opens three. The first chest ever gives the
// skin on the first pick; later chests may turn the third pick into it.
class AwardPanel : public engine::Component {
public:
    enum AwardEnum { isCloth = 0, isFace = 1, isWeapon = 2 };
    static constexpr int awardCount = 9;
    static constexpr const char* HISTNUM = "historyAwardNum";
    static constexpr const char* kLastNoGetBest = "lastNoGetBest";
    static constexpr const char* kTemplate = "Prefabs/awardItem";
    static constexpr float kFade = 0.2f;
    static constexpr float kCountUp = 0.3f;

    engine::Ref<engine::ui::RectTransform> m_rt;
    Norvane::Excel2Json::Export::TableCloths tablecloth;
    Norvane::Excel2Json::Export::TableFace tableface;
    Norvane::Excel2Json::Export::TableWeapons tableweapon;
    const engine::Prefab* itemTemplate = nullptr;
    std::shared_ptr<engine::Texture2D> icon, coinIcon;
    engine::Ref<engine::ui::CanvasGroup> mCanvasGroup;
    AwardEnum _awardState = isCloth;
    engine::Ref<SetTextStr> awardName;
    engine::Ref<engine::ui::Image> awardIcon;
    engine::Ref<engine::ui::RectTransform> awardParent;
    engine::Ref<engine::ui::Button> TipAndBtn;
    engine::Ref<SetTextStr> StrTip;
    engine::Ref<engine::ui::Text> BtnStr;
    std::vector<engine::Ref<AwardItem>> awarditems;
    engine::Ref<AwardItem> awardbest;
    // Unlocks and reveals the skin; set by the result screen.
    std::function<void()> awardAction;
    int historyAwardNum = 0;
    bool isAlreadyGetAward = false;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<MoneyPar> maneyPar;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<CoinPool> coinPool;
    int userAwardCount = 0;
    int CoinAddNum = 50;
    bool lastnoget = false;
    float wait_Time = 1.2f;
    float time_count = 1.5f;
    bool canAnim = false;
    std::array<int, awardCount> idx_count{0, 1, 2, 3, 4, 5, 6, 7, 8};
    int shakeCount = 0;
    engine::tween::Tween tw;
    // The balance the count-up shows while it runs.
    engine::Ref<engine::ui::Text> coinText;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitWeapon(const Norvane::Excel2Json::Export::TableWeapons& row);
    void InitCloth(const Norvane::Excel2Json::Export::TableCloths& row);
    void InitFace(const Norvane::Excel2Json::Export::TableFace& row);
    void OnBtnAwardItem(AwardItem* item);
    void OnBtnConfirm();
    void CoinAnim();
    void OpenAnim();

    // Whether a tap on tapped as pick p (0 to 2) of chest h opens the skin
    // card in its place.
    static bool SwapsToSkin(int p, int h, bool skinOpen, bool tappedIsSkin, bool lastNoGet);

private:
    engine::Routine Build(int nameId, std::shared_ptr<engine::Texture2D> picture);
    void BeginChest(int nameId, const std::string& picturePath);
    bool inputClosed_ = false;
};
