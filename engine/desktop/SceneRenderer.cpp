#include "engine/desktop/SceneRenderer.h"

#include "engine/core/Scene.h"

#include <GL/glew.h>

namespace ocels {

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init() { return true; }

void SceneRenderer::Clear(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::Draw(Scene& scene, int width, int height) {
    (void)scene;
    Clear(width, height);
}

bool SceneRenderer::HasScreenCamera(const Scene& scene) const { return scene.FindWithTag("MainCamera") != nullptr; }

}  // namespace ocels
