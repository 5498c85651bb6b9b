#pragma once

// The result scene "GameResult", and a stand-in "Hall" while no hall is
// registered.
void RegisterResultsContent();
