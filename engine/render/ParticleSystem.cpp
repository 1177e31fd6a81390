#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Play() {
    playing_ = true;
    cycleDone_ = false;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    burstFired_.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    cycleDone_ = true;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::NextRandom() {
    // A generator of its own: particles must not shift the game's seeded random numbers.
    if (rng_ == 0) rng_ = 0x9E3779B97F4A7C15ull ^ (instanceId() * 0xBF58476D1CE4E5B9ull);
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    const glm::vec3 fwd = t.forward(), right = t.right(), up = t.up();
    // A point on the emission disc and a direction inside the cone around forward.
    const float discAngle = NextRandom() * glm::two_pi<float>();
    const float discRadius = coneRadius * std::sqrt(NextRandom());
    const float tilt = glm::radians(coneAngle) * NextRandom();
    const float spin = NextRandom() * glm::two_pi<float>();
    const glm::vec3 side = right * std::cos(spin) + up * std::sin(spin);
    Particle p;
    p.position = t.position() + (right * std::cos(discAngle) + up * std::sin(discAngle)) * discRadius;
    p.velocity = (fwd * std::cos(tilt) + side * std::sin(tilt)) * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(1e-3f, startLifetime);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.color = glm::mix(startColor, endColor, std::min(1.0f, p.age / p.lifetime));
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!playing_) return;
    if (!cycleDone_) {
        time_ += dt;
        emitCarry_ += rateOverTime * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        for (size_t i = 0; i < bursts.size() && i < burstFired_.size(); ++i)
            if (!burstFired_[i] && bursts[i].time <= time_) {
                burstFired_[i] = true;
                Emit(bursts[i].count);
            }
        if (time_ >= duration) {
            if (loop) {
                time_ = duration > 0.0f ? std::fmod(time_, duration) : 0.0f;
                burstFired_.assign(bursts.size(), false);
            } else {
                cycleDone_ = true;
            }
        }
    }
    // A one-shot system counts as playing until its last particle is gone.
    if (cycleDone_ && particles_.empty()) playing_ = false;
}

}  // namespace ocels
