#pragma once

// Registers every scene and template of the game with the engine. Safe to
// call more than once.
void RegisterGameContent();

// Lists the start-up managers for the boot scene, in the order they come up
// (part of RegisterGameContent; tests that build their own boot scene call it).
void RegisterStartUp();
