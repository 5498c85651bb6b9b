#pragma once
#include "engine/core/Component.h"
#include "foundation/IAREvent.h"

// On the shop page: reports each view of the shop (schema shushu only:
// "shop_v2" / "action" / "view_show") when the shop opens and whenever it is
// enabled. Whether the shop is the page on show is the hall's flag
// (shopshow.isShow), read through HallSkinAccess.
class ShopShow : public engine::Component, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }

    // The hall's shopshow.isShow: the shop is the current page.
    static bool isShow();

    void Awake() override { AddEvent(); }
    void OnDestroy() override { RemoveEvent(); }
    void OnEnable() override { OnOpen(); }
    void AddEvent() override;
    void RemoveEvent() override;
    void OnOpen();
};
