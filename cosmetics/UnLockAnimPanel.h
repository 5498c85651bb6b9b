#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/tables/TableCloths.h"
#include "foundation/tables/TableFace.h"
#include "foundation/tables/TableWeapons.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

// The full-screen reveal of a skin that has just become owned outside the
// role page: its picture and name with light beams, a glow and particle
// effects, a use button that runs the equip action the caller handed over
// and a close button shown after a short wait. One lives in each scene that
// needs it (Instance). Callers set the action of the kind first, then call
// the show operation of the kind with the item's row.
//
// It is shown and hidden only through its canvas group; the object stays
// active. While it is hidden the beams keep coming (invisibly) until the
// next opening, or until the panel is disabled or destroyed.
class UnLockAnimPanel : public engine::Component {
public:
    using TableWeapons = Norvane::Excel2Json::Export::TableWeapons;
    using TableCloths = Norvane::Excel2Json::Export::TableCloths;
    using TableFace = Norvane::Excel2Json::Export::TableFace;

    static constexpr float kBeamTime = 2.1f;
    static constexpr float kBeamEvery = 0.8f;

    static UnLockAnimPanel* Instance() { return instance_.get(); }

    bool WantsFrameSteps() const override { return false; }

    // The row shown last of each kind.
    const TableWeapons* weapon = nullptr;
    const TableCloths* cloth = nullptr;
    const TableFace* face = nullptr;
    // The equip action of each kind; the use button runs it at most once.
    std::function<void()> actionWp, actionCt, actionFc;

    engine::Ref<engine::ui::Button> Close, UseBtn;
    engine::Ref<engine::ui::Image> Img;
    engine::Ref<engine::ui::Text> ImgName;
    engine::Ref<engine::GameObject> En, Cn;
    engine::Ref<engine::ParticleSystem> confEff, imgEff;
    engine::Ref<engine::ui::CanvasGroup> cg;
    // The glow material (a scene value with the float "_Glow"); Img wears a
    // copy of its own.
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::GameObject> Jtr, Jtl;
    engine::Ref<engine::ui::RectTransform> jtrightbig, jtleftbig;

    // Publishes the panel and finds its parts by name among its descendants.
    void Awake() override;
    // Stops the beams.
    void OnDisable() override;

    void SetImgWepon(const TableWeapons& row);
    void SetImgCloth(const TableCloths& row);
    void SetImgFace(const TableFace& row);
    // Hides the reveal: glow off, effects stopped and switched off, alpha to
    // 0 over 0.2 s; it stops taking touches at once.
    void CloseAnim();

private:
    enum class CloseStyle { GrowAfterWait, SwitchOnAfterWait };
    void Show(const std::string& picture, int nameId, CloseStyle closeStyle, bool clickSound,
              std::function<void()> UnLockAnimPanel::*action);
    void Opening();
    void BigLight();
    void SpawnBeamPair();
    void SpawnBeam(bool right);
    engine::GameObject* TakeBeam(bool right);
    std::string NameOf(int nameId) const;

    static inline engine::Ref<UnLockAnimPanel> instance_;
    engine::tween::Tween fade_, grow_, closeGrow_;
};
