/*
 * Plays the reveal of a new skin as a chain of tweens and timed calls. A SetImg call goes through
 * Show, which runs Opening, binds the two buttons and fills in the picture and name. When the
 * picture has grown, the effects, the light and the repeating beam pairs start. The close button,
 * or the use button after running its action, ends in CloseAnim. Awake must have found the parts
 * first; missing ones are skipped. Each opening cancels the stored tweens and named timers of the
 * one before.
 */
#include "cosmetics/UnLockAnimPanel.h"

#include "cosmetics/SkinKind.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/ObjectPool.h"
#include "foundation/SoundButtonTool.h"
#include "foundation/SoundManager.h"
#include "foundation/tables/TableHelper.h"

using engine::GameObject;
using engine::Transform;
namespace tw = engine::tween;
namespace ui = engine::ui;

namespace {

constexpr const char* kBeams = "beams";
constexpr const char* kShowClose = "showClose";
constexpr float kBeamY = 147.0f;

// Depth first, inactive objects included: parts may start switched off.
Transform* FindDeep(Transform* t, const std::string& name) {
    for (Transform* child : t->children()) {
        // A child is tested before its own descendants, and the starting transform is not tested
        // at all. When names repeat, the first match in this order wins.
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// Adds the component when the named object lacks it, so null means that no object has the name.
template <typename T>
T* Part(Transform* root, const std::string& name) {
    Transform* t = FindDeep(root, name);
    return t ? t->gameObject()->GetOrAddComponent<T>() : nullptr;
}

GameObject* PartObject(Transform* root, const std::string& name) {
    Transform* t = FindDeep(root, name);
    return t ? t->gameObject() : nullptr;
}

// Without a LanguageManager the answer is false, so the panel falls to its Chinese side.
bool English() {
    LanguageManager* language = LanguageManager::Instance();
    return language && language->LanguageType() == EnumLanguageType::English;
}

void SetGlow(ui::Image* image, float glow) {
    if (image && image->material) image->material->SetFloat("_Glow", glow);
}

} // namespace

void UnLockAnimPanel::Awake() {
    // The panel that wakes last is the one Instance returns.
    instance_ = this;
    Transform* root = transform();
    // A material set beforehand is kept; otherwise a default is made with its glow at 0.
    if (!mat) {
        mat = std::make_shared<engine::Material>();
        mat->shader = engine::Material::Shader::Glow;
        mat->SetFloat("_Glow", 0.0f);
    }
    if (Transform* beams = FindDeep(root, "Animjt")) {
        if (auto* big = Part<ui::Image>(beams, "JtRightBig")) {
            big->material = mat;
            jtrightbig = big->rectTransform();
        }
        if (auto* big = Part<ui::Image>(beams, "JtLeftBig")) {
            big->material = mat;
            jtleftbig = big->rectTransform();
        }
        Jtr = PartObject(beams, "JtRight");
        Jtl = PartObject(beams, "JtLeft");
    }
    Close = Part<ui::Button>(root, "Close");
    UseBtn = Part<ui::Button>(root, "UseBtn");
    if (auto* img = Part<ui::Image>(root, "Img")) {
        // Hidden by scale until the first opening grows it. Later openings start from full size,
        // because CloseAnim does not shrink it again.
        img->transform()->SetLocalScale(glm::vec3(0.0f));
        // The picture needs its own copy: BigLight raises its glow to 1.2, and through a shared
        // material the big beams would change with it.
        img->material = std::make_shared<engine::Material>(*mat);
        Img = img;
    }
    En = PartObject(root, "TextEn");
    Cn = PartObject(root, "TextCn");
    ImgName = Part<ui::Text>(root, "ImgName");
    confEff = Part<engine::ParticleSystem>(root, "持续");
    imgEff = Part<engine::ParticleSystem>(root, "eff");
    cg = gameObject()->GetOrAddComponent<ui::CanvasGroup>();
}

// Enabling the panel again does not restart the beams; the next opening does.
void UnLockAnimPanel::OnDisable() { CancelInvoke(kBeams); }

// Keeps the row's address, so the row must outlive the call, as the table rows passed by
// RevealSkin do. A temporary would leave the pointer dangling.
void UnLockAnimPanel::SetImgWepon(const TableWeapons& row) {
    weapon = &row;
    Show(SkinPicturePath(SkinKind::Weapon, row.Index), row.NameID, CloseStyle::GrowAfterWait, false,
         &UnLockAnimPanel::actionWp);
}

void UnLockAnimPanel::SetImgCloth(const TableCloths& row) {
    cloth = &row;
    Show(SkinPicturePath(SkinKind::Cloth, row.Index), row.NameID, CloseStyle::SwitchOnAfterWait, false,
         &UnLockAnimPanel::actionCt);
}

void UnLockAnimPanel::SetImgFace(const TableFace& row) {
    face = &row;
    Show(SkinPicturePath(SkinKind::Face, row.Index), row.NameID, CloseStyle::SwitchOnAfterWait, true,
         &UnLockAnimPanel::actionFc);
}

// The action comes as a pointer to the member slot, so the use button reads whatever the slot
// holds when pressed, not what it held when the panel was shown.
void UnLockAnimPanel::Show(const std::string& picture, int nameId, CloseStyle closeStyle, bool clickSound,
                           std::function<void()> UnLockAnimPanel::*action) {
    Opening();

    ui::Button* close = Close.get();
    ui::Button* use = UseBtn.get();
    // Listeners of an earlier show would otherwise stay, and one press would run CloseAnim twice.
    // Listeners attached by others are removed too.
    if (close) close->onClick.RemoveAllListeners();
    if (use) use->onClick.RemoveAllListeners();

    // A second show restarts the opening: the earlier show's close button
    // timing goes with it.
    CancelInvoke(kShowClose);
    closeGrow_.Kill();
    if (close) {
        // The button is active from the start but has no size. It waits 1.8 s and grows for 0.2 s,
        // so it is full size at 2.0 s, the moment at which the other style switches its button on.
        if (closeStyle == CloseStyle::GrowAfterWait) {
            close->gameObject()->SetActive(true);
            close->transform()->SetLocalScale(glm::vec3(0.0f));
            closeGrow_ = tw::Scale(close->transform(), 1.0f, 0.2f).SetDelay(1.8f);
            close->onClick.AddListener([this] { CloseAnim(); }, this);
        } else {
            close->gameObject()->SetActive(false);
            // Held by Ref because the button may be gone when the timer fires 2 s later.
            engine::Ref<ui::Button> button = close;
            Invoke(kShowClose, [this, button] {
                ui::Button* b = button.get();
                if (!b) return;
                b->gameObject()->SetActive(true);
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([this] { CloseAnim(); }, this);
            }, 2.0);
        }
    }

    if (ui::Image* img = Img.get()) img->sprite = engine::Texture2D::Load(picture);
    if (ui::Text* name = ImgName.get()) name->text = NameOf(nameId);

    if (use) {
        use->onClick.AddListener([this, action] {
            std::function<void()>& slot = this->*action;
            if (!slot) return; // no action: the reveal stays open
            // The action is moved to a local and the slot emptied before it runs. A second press
            // then finds nothing to run, and the action may fill the slot again without destroying
            // itself midway.
            std::function<void()> run = std::move(slot);
            slot = nullptr;
            run();
            CloseAnim();
        }, this);
        if (clickSound)
            if (auto* sound = use->gameObject()->GetComponent<SoundButtonTool>()) sound->OnAddSound();
    }
}

void UnLockAnimPanel::Opening() {
    CancelInvoke(kBeams);
    const bool english = English();
    if (GameObject* cn = Cn.get()) cn->SetActive(!english);
    if (GameObject* en = En.get()) en->SetActive(english);

    // A closing fade still under way would pull alpha towards 0 against the new one.
    fade_.Kill();
    if (ui::CanvasGroup* group = cg.get()) {
        engine::Ref<ui::CanvasGroup> groupRef = group;
        // Touches are switched on only when the fade ends, so a hidden panel cannot be pressed
        // during its first 0.1 s.
        fade_ = tw::Fade(group, 1.0f, 0.1f).OnComplete([groupRef] {
            if (auto* g = groupRef.get()) g->blocksRaycasts = true;
        });
    }

    grow_.Kill();
    if (ui::Image* img = Img.get()) {
        grow_ = tw::Scale(img->transform(), 1.0f, 0.2f).SetDelay(0.1f).SetLink(this).OnComplete([this] {
            for (engine::ParticleSystem* effect : {confEff.get(), imgEff.get()}) {
                if (!effect) continue;
                effect->gameObject()->SetActive(true);
                effect->Play();
            }
            BigLight();
            // The first pair comes at once, then one every 0.8 s. A beam flies for 2.1 s, so up to
            // three pairs are in flight together: at 2.0 s, those started at 0, 0.8 and 1.6 s.
            InvokeRepeating(kBeams, [this] { SpawnBeamPair(); }, 0.0, kBeamEvery);
        });
    }
}

void UnLockAnimPanel::BigLight() {
    ui::Image* img = Img.get();
    if (img) tw::Scale(img->transform(), 1.0f, 0.1f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::award, 0.7f, false, 0.0f);
    if (ui::RectTransform* right = jtrightbig.get()) {
        // The last run left the beam at -1000, so it is put back before crossing again. The left
        // beam mirrors this path.
        right->anchoredPosition = glm::vec2(700.0f, kBeamY);
        tw::AnchorPosX(right, -1000.0f, 1.0f);
    }
    if (ui::RectTransform* left = jtleftbig.get()) {
        left->anchoredPosition = glm::vec2(-700.0f, kBeamY);
        tw::AnchorPosX(left, 1000.0f, 1.0f);
    }
    SetGlow(img, 1.2f);
}

void UnLockAnimPanel::SpawnBeamPair() {
    SpawnBeam(true);
    SpawnBeam(false);
}

GameObject* UnLockAnimPanel::TakeBeam(bool right) {
    GameObject* templ = (right ? Jtr : Jtl).get();
    // New copies get the same name the pool is asked for, so the two uses must not drift apart. A
    // parked beam is taken even when the template is gone.
    const std::string name = std::string(right ? "JtRight" : "JtLeft") + "(Clone)";
    if (ObjectPool* pool = ObjectPool::Instance())
        if (GameObject* parked = pool->GetInPool(name)) return parked;
    if (!templ) return nullptr;
    // A copy of the template's look under the same parent.
    GameObject* copy = ui::CreateUI(name, templ->transform()->parent());
    auto* from = templ->GetComponent<ui::Image>();
    auto* image = copy->AddComponent<ui::Image>();
    image->raycastTarget = false;
    auto* fromRect = dynamic_cast<ui::RectTransform*>(templ->transform());
    auto* rect = dynamic_cast<ui::RectTransform*>(copy->transform());
    if (from) {
        image->sprite = from->sprite;
        image->material = from->material;
    }
    if (fromRect && rect) {
        rect->anchorMin = fromRect->anchorMin;
        rect->anchorMax = fromRect->anchorMax;
        rect->pivot = fromRect->pivot;
        rect->sizeDelta = fromRect->sizeDelta;
    }
    return copy;
}

void UnLockAnimPanel::SpawnBeam(bool right) {
    GameObject* beam = TakeBeam(right);
    if (!beam) return;
    beam->SetActive(true);
    auto* rect = dynamic_cast<ui::RectTransform*>(beam->transform());
    auto* image = beam->GetOrAddComponent<ui::Image>();
    if (!rect) return;
    rect->SetSiblingIndex(right ? 4 : 5);
    const float side = right ? 1.0f : -1.0f;
    // A pooled beam may still hold the end of its last flight, so position, scale and alpha are
    // all set anew.
    rect->anchoredPosition = glm::vec2(700.0f * side, kBeamY);
    rect->SetLocalScale(glm::vec3(1.3f));
    image->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);

    // The right beam moves from 700 to 160 and the left from -700 to -160, so both stop short of
    // the centre.
    tw::AnchorPosX(rect, 160.0f * side, kBeamTime);
    engine::Ref<GameObject> parked = beam;
    // Parking waits for the scale tween, which lasts as long as the move and the fades, so a beam
    // is not taken back in mid-flight.
    tw::Scale(rect, 1.0f, kBeamTime).OnComplete([parked] {
        GameObject* b = parked.get();
        ObjectPool* pool = b ? ObjectPool::Instance() : nullptr;
        if (pool) pool->PutInPool(b);
    });
    // Fades in for 1.575 s and out for 0.525 s, together the 2.1 s of kBeamTime, so the beam is
    // invisible when it is parked.
    tw::Sequence::Create(beam)
        .Append(tw::Fade(image, 1.0f, kBeamTime * 0.25f * 3.0f))
        .Append(tw::Fade(image, 0.0f, kBeamTime * 0.25f));
}

void UnLockAnimPanel::CloseAnim() {
    SetGlow(Img.get(), 0.0f);
    // An opening still under way ends at once where a finished one leaves
    // the picture, at full size, without switching on the effects, the light
    // and the beams behind the closed panel.
    if (grow_.IsActive()) {
        grow_.Kill();
        if (ui::Image* img = Img.get()) img->transform()->SetLocalScale(glm::vec3(1.0f));
    }
    for (engine::ParticleSystem* effect : {confEff.get(), imgEff.get()}) {
        if (!effect) continue;
        effect->Stop();
        effect->gameObject()->SetActive(false);
    }
    // Ending the opening fade first keeps its completion from switching touches back on after the
    // close.
    fade_.Kill();
    if (ui::CanvasGroup* group = cg.get()) {
        group->blocksRaycasts = false;
        fade_ = tw::Fade(group, 0.0f, 0.2f);
    }
}

// Does not fall back to the other language: with English chosen and only a Chinese text in the
// row, id 57 gives "57".
std::string UnLockAnimPanel::NameOf(int nameId) const {
    try {
        const auto& tables = Norvane::Excel2Json::Export::TableHelper::AllTables();
        if (tables.language && tables.language->Has("id", nameId)) {
            const auto& row = tables.FindTableLanguageById(nameId);
            // A row without the language's text counts as no row.
            if (English() && row.English) return row.English->StringValue;
            if (!English() && row.Chinese) return row.Chinese->StringValue;
        }
    } catch (const std::exception&) {
        // No tables: the number stands in for the name, as every text lookup does.
    }
    return std::to_string(nameId);
}
