#pragma once
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// The render switches a quality choice sets. The window's renderer reads the
// frame pacing (vSyncCount, targetFrameRate) and pixelLightCount; it draws no
// shadows or reflections, so the other switches change no picture.
struct QualityValues {
    int pixelLightCount = 4;
    int textureMipmapLimit = 0; // mipmap levels dropped from every texture
    int antiAliasing = 0;       // samples: 0, 2, 4 or 8
    bool softParticles = true;
    bool realtimeReflectionProbes = true;
    bool billboardsFaceCameraPosition = true;
    ShadowQuality shadows = ShadowQuality::All;
    int vSyncCount = 1;       // frames per vertical blank, 0 = no sync
    int targetFrameRate = -1; // -1: as fast as the platform paces frames
};

class QualitySettings {
public:
    static QualityValues& values();

    // The engine's named quality levels. Choosing a level only changes the
    // index and its name; the switches above are set one by one.
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    static void SetQualityLevel(int index); // clamped to the names
    static const std::string& CurrentLevelName();

    // Defaults again (also on engine shutdown).
    static void Reset();
};

} // namespace engine
