/*
 * Registers the award templates and the "GameResult" scene with the engine. The scene's builder
 * callback asks UseOlderResultScreen which of two screens to build, so both share one scene name
 * and callers load it the same way.
 */
#include "results/ResultsContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "results/AwardItemTemplate.h"
#include "results/AwardPanel.h"
#include "results/GameResultSceneBuilder.h"
#include "results/ResultSceneBuilder.h"

bool UseOlderResultScreen() {
    // The match is exact and case-sensitive: "older" returns true, while "Older" logs the warning
    // and returns false. A missing setting reads as "current" and stays silent.
    const std::string screen = engine::Settings::GetString(kResultScreenSetting, "current");
    if (screen == "older") return true;
    if (screen != "current")
        engine::Log::Warning(std::string("setting ") + kResultScreenSetting + " is \"" + screen +
                             "\", neither \"current\" nor \"older\": the current result screen stands");
    return false;
}

void RegisterResultsContent() {
    engine::Resources::RegisterTemplate(AwardPanel::kTemplate, AwardItemTemplate::BuildCard, true);
    engine::Resources::RegisterTemplate(AwardItemTemplate::kCoin, AwardItemTemplate::BuildCoin, true);
    // The setting is read at each load, so a changed file shows on the next result.
    engine::SceneManager::Register("GameResult", [] {
        if (UseOlderResultScreen())
            ResultSceneBuilder::Build();
        else
            GameResultSceneBuilder::Build();
    });
}
