#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

// Sounds of the application package by resource path ("Sound/bgm" for
// data/Sound/bgm.mp3), read once and kept: the same path gives the same clip.
class ClipData {
public:
    // Null when the package has no such sound file.
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& path);

private:
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};
