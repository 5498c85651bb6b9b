#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

// How a surface looks: a colour, an optional picture, and named float
// properties the effects animate ("_Glow"). Renderers share a material
// unless one makes its own copy, so changing a loaded material changes every
// object that wears it.
class Material {
public:
    enum class Shader { Lit, Unlit, Glow };

    std::string name;
    Shader shader = Shader::Lit;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture2D> mainTexture;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // The property, or 0 when the material has none.
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return floats_.count(property) != 0; }
    const std::map<std::string, float>& floats() const { return floats_; }

    // Materials by resource path ("Face/3", "Cloth/12"): one registered in
    // code, else the package file <path>.json, e.g.
    //   {"shader": "Lit", "color": [1, 0.8, 0.6, 1], "texture": "Textures/face3",
    //    "floats": {"_Glow": 1}}
    // Loaded once and shared until engine shutdown. Null (with one warning per
    // path) when there is none or the file is damaged.
    static std::shared_ptr<Material> Load(const std::string& path);
    static void Register(const std::string& path, std::function<std::shared_ptr<Material>()> make);
    // A material read from the text of a material file; null with the
    // reason in *error.
    static std::shared_ptr<Material> Parse(const std::string& json, std::string* error = nullptr);

private:
    std::map<std::string, float> floats_;
};

} // namespace engine
