#pragma once

// The loading scenes and the panels of "UIPanel".
void RegisterSongsContent();
