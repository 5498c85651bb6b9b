#pragma once

// Registers the SDK layer's interface templates: the rewarded-advert wait
// overlay "Prefabs/LoadingAD", the no-advert panel "Prefabs/NoADPanel", the
// watch-an-advert prompt "Prefabs/ADUI" and the toasts
// "PelmoVornTool/SDKToast" and "PelmoVornTool/CustomToast".
void RegisterSdkUiContent();
