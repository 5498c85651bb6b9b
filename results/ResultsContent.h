#pragma once

// The setting of settings.json that chooses the screen "GameResult" holds:
// "current" (the default) or "older".
inline constexpr const char* kResultScreenSetting = "result_screen";

// True when the setting asks for the older result screen; any value but
// "current" and "older" stands for "current", with a warning.
bool UseOlderResultScreen();

// The result scene "GameResult" (the screen the setting asks for), its
// templates and the role model's meshes.
void RegisterResultsContent();
