#pragma once

// Registers the testers' tools as templates: "TestTools/VeskInGameNationalitySelect"
// (the region picker, in test mode) and "TestTools/VeskInGameTimeScaleTool".
// A test build places them in its boot scene; a player's build leaves them out.
void RegisterTestToolsContent();
