#pragma once
// A simple particle emitter. It simulates its particles in game time in every run, so
// tests see the same particles the renderer draws (camera-facing squares of `size`).
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace ocels {

class ParticleSystem : public Component {
    OCELS_COMPONENT(ParticleSystem)
public:
    struct Particle {
        glm::vec3 position{0.0f};  // world space
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 0.1f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    struct Burst {
        float time = 0.0f;   // seconds into each cycle
        int count = 10;
    };

    // Emission settings.
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;          // length of one cycle, seconds
    float rateOverTime = 10.0f;     // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // colour at the end of a particle's life
    float gravityModifier = 0.0f;   // times 9.81 m/s² downwards
    float coneAngle = 25.0f;        // degrees around the object's forward
    float coneRadius = 0.1f;        // emission disc radius
    std::shared_ptr<Material> material;

    // Starts (or resumes) emitting from the beginning of a cycle.
    void Play();
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    // Removes every live particle.
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !cycleDone_; }
    // Playing or with particles left.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void EmitOne();
    float NextRandom();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool cycleDone_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<bool> burstFired_;
    uint64_t rng_ = 0;
};

}  // namespace ocels
