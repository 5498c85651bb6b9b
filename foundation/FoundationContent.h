#pragma once

// The boot scene "Gameroot".
void RegisterFoundationContent();
