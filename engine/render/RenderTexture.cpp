#include "engine/render/RenderTexture.h"

#include <atomic>

namespace ocels {

namespace {
std::atomic<uint64_t> s_nextId{1};
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(width), height_(height), depthBits_(depthBits), id_(s_nextId++) {}

bool RenderTexture::Create() {
    if (created_) return true;
    if (width_ <= 0 || height_ <= 0) return false;
    created_ = true;
    ++generation_;
    return true;
}

void RenderTexture::Release() { created_ = false; }

bool RenderTexture::SetSize(int width, int height) {
    if (created_ || width <= 0 || height <= 0) return false;
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace ocels
