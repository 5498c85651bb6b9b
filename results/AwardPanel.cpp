/*
 * Runs one award chest from its gift row to the confirm. An Init method stores the row and starts
 * Build, which deals the cards over several frames and then calls OpenAnim to fade the panel in
 * and let Update shake the cards. Taps arrive at OnBtnAwardItem, which counts them in
 * userAwardCount, may swap in the skin card, and after the third pick turns TipAndBtn into a
 * confirm. Two saved values steer the swap from chest to chest: the chest count and whether the
 * last chest missed the skin.
 */
#include "results/AwardPanel.h"

#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ArrayTool.h"
#include "foundation/CoinStarManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/MoneyPar.h"
#include "foundation/PlayerCenter.h"
#include "foundation/ResourcesManager.h"
#include "foundation/SetTextStr.h"
#include "foundation/tables/TableHelper.h"
#include "engine/render/Camera.h"
#include "results/AwardItem.h"
#include "run/CoinPool.h"
#include "sdk/VeskAdsManager.h"

using Norvane::Excel2Json::Export::TableHelper;

// OpenAnim has already raised h, so the first chest has h = 1, and there pick 0 gives the skin
// whichever card is tapped. Otherwise only pick 2 can swap, while the skin is still closed and was
// not the card tapped: with h = 5 that also needs the last chest to have missed the skin, with h =
// 2 it does not.
bool AwardPanel::SwapsToSkin(int p, int h, bool skinOpen, bool tappedIsSkin, bool lastNoGet) {
    if (h == 1 && p == 0) return true;
    return p == 2 && !skinOpen && !tappedIsSkin && (h == 2 || lastNoGet);
}

void AwardPanel::Awake() {
    if (!m_rt) m_rt = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (!mCanvasGroup) mCanvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    if (!itemTemplate) itemTemplate = ResourcesManager::Load(kTemplate);
    historyAwardNum = engine::SecurePrefs::GetInt(HISTNUM, 0);
    if (auto* tip = StrTip.get()) tip->SettingKey("OpenInit");
}

void AwardPanel::InitWeapon(const Norvane::Excel2Json::Export::TableWeapons& row) {
    tableweapon = row;
    _awardState = isWeapon;
    BeginChest(row.NameID, "Res/weaponImg/" + std::to_string(row.Index));
}

void AwardPanel::InitCloth(const Norvane::Excel2Json::Export::TableCloths& row) {
    tablecloth = row;
    _awardState = isCloth;
    BeginChest(row.NameID, "Res/clothImg/" + std::to_string(row.Index));
}

void AwardPanel::InitFace(const Norvane::Excel2Json::Export::TableFace& row) {
    tableface = row;
    _awardState = isFace;
    BeginChest(row.NameID, "Res/faceImg/" + std::to_string(row.Index));
}

void AwardPanel::BeginChest(int nameId, const std::string& picturePath) {
    icon = ResourcesManager::LoadTexture(picturePath);
    StartRoutine(Build(nameId, icon));
}

// The picture is taken by value so the coroutine frame holds its own share of the texture across
// the waits below.
engine::Routine AwardPanel::Build(int nameId, std::shared_ptr<engine::Texture2D> picture) {
    lastnoget = engine::Prefs::GetInt(kLastNoGetBest, 0) == 1;
    const auto& tables = TableHelper::AllTables();
    std::string key;
    if (tables.language && tables.language->Has("id", nameId)) key = tables.FindTableLanguageById(nameId).Name;
    if (auto* i = awardIcon.get()) i->sprite = picture;
    if (auto* n = awardName.get()) n->SettingKey(key);
    LanguageManager* language = LanguageManager::Instance();
    const std::string skinName = language ? language->GetValueToKey(key) : key;
    engine::Transform* grid = awardParent ? awardParent->transform() : transform();
    if (itemTemplate) {
        for (int k = 0; k < awardCount; ++k) {
            engine::GameObject* go = engine::Instantiate(*itemTemplate, grid);
            AwardItem* item = go->GetComponent<AwardItem>();
            if (!item) continue;
            if (k == 0) {
                item->Init(coinPool.get(), Camera.get(), canvas.get(), maneyPar.get(), skinName, picture, this, 1,
                           AwardItem::kSkin);
                awardbest = item;
            } else {
                // Ids 1 to 8 pick the coin rows, as card 0 is the skin. A missing table or row
                // leaves the card worth 0 coins.
                const int coins = tables.AwardConfig && tables.AwardConfig->Has("id", k)
                                      ? tables.FindTableAwardConfigById(k).CoinNum
                                      : 0;
                item->Init(coinPool.get(), Camera.get(), canvas.get(), maneyPar.get(), "x" + std::to_string(coins),
                           coinIcon, this, coins, AwardItem::kCoin);
            }
            awarditems.emplace_back(item);
        }
    }
    // Shuffles only the cards' indexes. awarditems keeps its build order, skin first, and
    // awardbest still refers to the skin card.
    for (auto& ref : awarditems)
        if (AwardItem* item = ref.get()) item->SetIndex(engine::Random::Range(0, awardCount));
    for (auto& ref : awarditems) {
        if (AwardItem* item = ref.get())
            if (auto* b = item->gameObject()->GetComponent<engine::ui::Button>()) {
                engine::Ref<AwardItem> tapped(item);
                b->onClick.AddListener([this, tapped] {
                    if (AwardItem* t = tapped.get()) OnBtnAwardItem(t);
                }, this);
            }
        // One card is wired per frame, so the panel opens only after the last one has been
        // handled.
        co_await engine::Wait::Frame();
    }
    OpenAnim();
}

void AwardPanel::OpenAnim() {
    if (engine::ui::CanvasGroup* group = mCanvasGroup.get()) {
        engine::Ref<engine::ui::CanvasGroup> ref(group);
        engine::tween::Fade(group, 1.0f, kFade).SetLink(this).OnComplete([ref] {
            if (auto* g = ref.get()) {
                g->blocksRaycasts = true;
                g->interactable = true;
            }
        });
    }
    // Counted and saved on opening, not on confirm, so a chest left halfway still uses up its
    // number.
    ++historyAwardNum;
    engine::SecurePrefs::SetInt(HISTNUM, historyAwardNum);
    canAnim = true;
}

void AwardPanel::Update() {
    if (!canAnim) return;
    time_count += engine::Time::deltaTime();
    // With the default values time_count starts at 1.5, above the 1.2 wait, so the first shake
    // comes on the first update after canAnim is set; later ones wait until more than 1.2 seconds
    // have built up.
    if (time_count <= wait_Time) return;
    time_count = 0;
    // Reordering the list and taking its front gives distinct cards, as idx_count holds each of 0
    // to 8 once.
    ArrayTool::SortRandom(idx_count);
    shakeCount = engine::Random::Range(1, 5);
    for (int i = 0; i < shakeCount; ++i) {
        const int at = idx_count[i];
        if (at < static_cast<int>(awarditems.size()))
            if (AwardItem* item = awarditems[at].get()) item->Anim();
    }
}

void AwardPanel::OnBtnAwardItem(AwardItem* item) {
    if (!item || inputClosed_ || userAwardCount >= 3 || item->already) return;
    const int p = userAwardCount;
    AwardItem* best = awardbest.get();
    AwardItem* opened = item;
    if (best && SwapsToSkin(p, historyAwardNum, best->already, item == best, lastnoget)) {
        // Both indexes are read before either card moves, since moving one can change the other's.
        // With the tapped card at 2 and the skin at 7, the skin goes to 2 and opens in place of
        // the tapped card, which goes to 7.
        const int tappedAt = item->Index();
        const int bestAt = best->Index();
        best->SetIndex(tappedAt);
        item->SetIndex(bestAt);
        opened = best;
    }
    if (MoneyPar* counter = maneyPar.get()) {
        if (p == 0) counter->anim1 = true;
        if (p == 1) counter->anim2 = true;
        if (p == 2) counter->anim3 = true;
    }
    opened->GetAwardAnim(p);
    ++userAwardCount;
    auto* tip = StrTip.get();
    auto* label = BtnStr.get();
    if (userAwardCount == 1) {
        if (label) label->text = "2/3";
        if (tip) tip->SettingKey("OpenTwo");
    } else if (userAwardCount == 2) {
        if (label) label->text = "1/3";
        if (tip) tip->SettingKey("OpenOne");
    } else {
        if (tip) tip->SettingKey("");
        if (label)
            label->text = LanguageManager::Instance() ? LanguageManager::Instance()->GetValueToKey("Game_Set_Confirm")
                                                      : "Game_Set_Confirm";
        if (auto* b = TipAndBtn.get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { OnBtnConfirm(); }, this);
            b->interactable = true;
        }
        if (isAlreadyGetAward) {
            CoinAnim();
            // The tween also serves as a delay: awardAction runs when it ends, 0.2 seconds later.
            engine::tween::Scale(transform(), 1.0f, 0.2f).SetLink(this).OnComplete([this] {
                if (awardAction) awardAction();
            });
            engine::Prefs::SetInt(kLastNoGetBest, 0);
        } else {
            // Build reads this in the next chest, where it lets the third pick turn into the skin.
            engine::Prefs::SetInt(kLastNoGetBest, 1);
        }
    }
}

void AwardPanel::OnBtnConfirm() {
    // Input stops at once: a second tap before the fade ends credits nothing more.
    if (inputClosed_) return;
    // OnBtnAwardItem checks this too, so the cards stop responding as well.
    inputClosed_ = true;
    if (engine::ui::CanvasGroup* group = mCanvasGroup.get()) {
        group->blocksRaycasts = false;
        group->interactable = false;
        engine::tween::Fade(group, 0.0f, kFade).SetLink(this);
    }
    if (auto* b = TipAndBtn.get()) b->interactable = false;
    CoinAnim();
}

void AwardPanel::CoinAnim() {
    CoinStarManager* wallet = CoinStarManager::Instance();
    if (!wallet) return;
    // The coins are the player's at once; the count-up only shows them arrive.
    const int from = wallet->CoinNum();
    wallet->SetCoinNum(from + CoinAddNum);
    // The tween calls its getter and setter after CoinAnim has returned, so they share this number
    // through a shared_ptr. With 200 coins and 50 to add, the wallet is set to 250 at once while
    // the text runs from 200 to 250.
    auto shown = std::make_shared<int>(from);
    engine::Ref<engine::ui::Text> text = coinText;
    const bool lost = PlayerCenter::Instance() && PlayerCenter::Instance()->gameResult == 68;
    const int amount = CoinAddNum;
    tw.Kill(true);
    tw = engine::tween::To<int>([shown] { return *shown; },
                                [shown, text](int v) {
                                    *shown = v;
                                    if (auto* t = text.get()) t->text = std::to_string(v);
                                },
                                from + CoinAddNum, kCountUp)
             .SetLink(this)
             .OnComplete([amount, lost] {
                 if (VeskAdsManager::dotType == kelsid)
                     VeskAdsManager::DoEventMultiple(EnumDotEvent::obtain,
                                                     {EnumDotItem::name, EnumDotData::金币, EnumDotItem::num, amount,
                                                      EnumDotItem::scence, lost ? EnumDotData::失败 : EnumDotData::胜利});
             });
}

// The wallet was credited before the tween began, so ending the count-up early costs no coins.
void AwardPanel::OnDestroy() { tw.Complete(); }
