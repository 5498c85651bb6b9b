#pragma once
#include <string>

// The song targets' shared set-up: a package folder that is the built-in one
// but for the song catalogue, and the checks every catalogue build must pass.
namespace fuzz {

// A package folder with the built-in tables and packs; the catalogue
// "MusicData/allmusic.json" is written by the caller (a copy of the built-in
// one at first).
const std::string& SongPackage();
// Builds the catalogue; the remote configuration answers `remote` at once.
void BuildCatalogue(const std::string& remote);

} // namespace fuzz
