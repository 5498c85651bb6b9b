/*
 * Sends one view_show event to the SDK each time OnOpen runs, from enabling or from an OpenMusic
 * event; the event's argument is ignored. The subscription lasts from Awake to OnDestroy, not just
 * while the component is enabled.
 */
#include "hall/HomeShow.h"

#include "foundation/EventCenter.h"
#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"
#include "sdk/PelmoSdk.h"

void HomeShow::Awake() { AddEvent(); }
void HomeShow::OnDestroy() { RemoveEvent(); }
void HomeShow::OnEnable() { OnOpen({}); }

void HomeShow::AddEvent() { EventCenter::AddListener(EventEnum::OpenMusic, this, &HomeShow::OnOpen); }
void HomeShow::RemoveEvent() { EventCenter::RemoveListener(EventEnum::OpenMusic, this, &HomeShow::OnOpen); }

void HomeShow::OnOpen(const std::any&) {
    Pelmo::PelmoSdk::DotEvent(EnumName(EnumDotEvent::home_v2), EnumName(EnumDotItem::action),
                              EnumName(EnumDotData::view_show), Pelmo::EventLevel::Level_0);
}
