#pragma once

#include "platform/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// A named drawing effect with named parameters, such as the enemy's "dissolve" effect with
// its "_Fade" amount and "_NoiseTex" texture. The renderer knows each effect by name; an
// unknown effect draws plainly.
class Material {
public:
    explicit Material(std::string effect) : effect_(std::move(effect)) {}

    const std::string& Effect() const { return effect_; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // The parameter, or `fallback` when it was never set.
    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        const auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

    void SetTexture(const std::string& name, const Sprite& texture) { textures_[name] = texture; }
    const Sprite* GetTexture(const std::string& name) const {
        const auto it = textures_.find(name);
        return it == textures_.end() ? nullptr : &it->second;
    }

    bool operator==(const Material&) const = default;

private:
    std::string effect_;
    std::map<std::string, float> floats_;
    std::map<std::string, Sprite> textures_;
};

} // namespace platform
