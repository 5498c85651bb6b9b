#include "results/ResultsContent.h"

#include "engine/assets/Resources.h"
#include "results/AwardItemTemplate.h"
#include "results/AwardPanel.h"
#include "engine/core/SceneManager.h"
#include "results/GameResultSceneBuilder.h"

void RegisterResultsContent() {
    engine::Resources::RegisterTemplate(AwardPanel::kTemplate, AwardItemTemplate::BuildCard, true);
    engine::Resources::RegisterTemplate(AwardItemTemplate::kCoin, AwardItemTemplate::BuildCoin, true);
    engine::SceneManager::Register("GameResult", GameResultSceneBuilder::Build);
}
