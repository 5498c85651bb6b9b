// Reading the package's data files: the table file and the song catalogue.
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "foundation/tables/TableHelper.h"
#include "songs/MusicItem.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {

void BM_CreateAllTable(benchmark::State& state) {
    const std::optional<std::string> text = engine::Resources::LoadText(TableHelper::kResourcePath);
    if (!text) {
        state.SkipWithError("no table file in the package");
        return;
    }
    for (auto _ : state) {
        TableHelper::CreateAllTable(*text, false);
        benchmark::DoNotOptimize(TableHelper::IsBuilt());
        // Frees the set again; otherwise every build would keep the last alive.
        TableHelper::Reset();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
}
BENCHMARK(BM_CreateAllTable)->Unit(benchmark::kMicrosecond);

// The catalogue path comes from the table row "all", as at start-up.
std::optional<std::string> CatalogueText() {
    try {
        const std::optional<std::string> tables = engine::Resources::LoadText(TableHelper::kResourcePath);
        if (!tables) return std::nullopt;
        TableHelper::CreateAllTable(*tables, false);
        const std::string path = TableHelper::AllTables().FindTableMusicTableByName("all").Localpath;
        TableHelper::Reset();
        return engine::Resources::LoadText(path);
    } catch (const std::exception&) {
        TableHelper::Reset();
        return std::nullopt;
    }
}

// The catalogue text into its records, the way the catalogue reads it.
void BM_ParseCatalogue(benchmark::State& state) {
    const std::optional<std::string> text = CatalogueText();
    if (!text) {
        state.SkipWithError("no song catalogue in the package");
        return;
    }
    size_t songs = 0;
    for (auto _ : state) {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        std::vector<MusicItem> records;
        records.reserve(doc.size());
        for (const auto& record : doc)
            if (record.is_object()) records.push_back(MusicItem::FromJson(record));
        songs = records.size();
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
    state.counters["songs"] = static_cast<double>(songs);
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace
