#include "engine/desktop/ShaderSources.h"

namespace ocels::shaders {

std::string_view SurfaceVertex() {
    // Everything that is linear across a triangle is worked out here, once a corner, and
    // interpolated: software GL pays for each instruction of the fragment shader at every
    // pixel, for the vertex shader only at the corners.
    return R"(#version 330 core
#ifndef LIGHTS
#define LIGHTS 0
#endif
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uColor;
uniform vec3 uCamPos;
uniform vec4 uTexST;        // xy scale, zw offset
uniform float uWorldUV;     // > 0: texture repeats this often per metre, from world position
uniform float uOutline;     // outline width (clip units)
uniform vec2 uAspectFix;    // keeps the outline as wide across as it is tall
uniform vec4 uLightPos[4];  // xyz position, w 1 / range^2
out vec3 vToCam;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef LIGHTMAP
out vec2 vLightmapUv;
#endif
#if LIGHTS > 0
out vec3 vToLight[LIGHTS];
#endif
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vToCam = uCamPos - world.xyz;
    vNormal = normalize(uNormalMat * aNormal);
    vec2 uv = aUv;
    if (uWorldUV > 0.0) {
        // Walls and floors of any size keep the same texel density: the world position
        // projected along the face's main axis (the same at every corner of a flat face,
        // so the projection interpolates exactly).
        vec3 a = abs(vNormal);
        vec2 p = a.y > a.x && a.y > a.z ? world.xz : (a.x > a.z ? world.zy : world.xy);
        uv = p * uWorldUV;
    }
    vUv = uv * uTexST.xy + uTexST.zw;
#ifdef LIGHTMAP
    vLightmapUv = aUv * uTexST.xy + uTexST.zw;
#endif
    vColor = aColor * uColor;
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) vToLight[i] = uLightPos[i].xyz - world.xyz;
#endif
    gl_Position = uViewProj * world;
#ifdef OUTLINE
    vec2 dir = (uViewProj * vec4(vNormal, 0.0)).xy;
    float len = length(dir);
    if (len > 1e-5) gl_Position.xy += dir / len * uAspectFix * uOutline * gl_Position.w * 2.0;
#endif
}
)";
}

std::string_view SurfaceFragment() {
    return R"(#version 330 core
#ifndef LIGHTS
#define LIGHTS 0
#endif
in vec3 vToCam;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#ifdef LIGHTMAP
in vec2 vLightmapUv;
#endif
#if LIGHTS > 0
in vec3 vToLight[LIGHTS];
#endif
uniform sampler2D uMainTex;
uniform sampler2D uLightmap;
uniform vec3 uAmbient;
uniform vec3 uEmission;
// Every light as a lamp: directional ones stand far away with a huge reach; spot cones
// and plain lamps share one formula (a plain lamp's cone is the whole sphere).
uniform vec4 uLightPos[4];    // xyz position, w 1 / range^2
uniform vec4 uLightColor[4];  // rgb colour x intensity
uniform vec4 uLightDir[4];    // xyz direction the light shines along, w cos of the half cone
uniform vec4 uLook;           // x falloff factor, y desaturation, z brightness, w falloff on
uniform vec3 uFalloffColor;
uniform float uAlpha;
uniform vec4 uOutlineColor;
uniform vec2 uBright;         // x "_Brightness", y "_Bright"
out vec4 oColor;

#if LIGHTS > 0
vec3 Lights(vec3 n) {
    vec3 sum = uAmbient;
    // LIGHTS is fixed per program, so the loop unrolls and nothing branches per pixel.
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 d = vToLight[i];
        float dd = max(dot(d, d), 1e-6);
        float inv = inversesqrt(dd);
        float att = clamp(1.0 - dd * uLightPos[i].w, 0.0, 1.0);
        // A little wrap-around keeps surfaces turned away from a lamp from going flat black.
        float ndl = clamp(dot(n, d) * inv * 0.85 + 0.15, 0.0, 1.0);
#ifdef SPOTS
        ndl *= smoothstep(uLightDir[i].w, mix(uLightDir[i].w, 1.0, 0.25), -dot(d, uLightDir[i].xyz) * inv);
#endif
        sum += uLightColor[i].rgb * (ndl * att * att);
    }
    return sum;
}
#endif

void main() {
#ifdef OUTLINE
    oColor = uOutlineColor;
#else
    // Lit and special passes cull back faces, so every pixel here is of a front face.
    vec3 n = normalize(vNormal);
    vec4 albedo = texture(uMainTex, vUv) * vColor;
#if defined(MONSTER)
    float dist = length(vToCam);
    float facing = abs(dot(n, vToCam)) / max(dist, 1e-6);
    float g = dot(albedo.rgb, vec3(0.299, 0.587, 0.114)) * (0.3 + 0.7 * facing);
    g *= uBright.y > 0.5 ? uBright.x : 1.0;
    vec3 col = vec3(g) * vec3(1.0, 0.42, 0.36) + vec3(0.03, 0.0, 0.0);
    col *= exp(-0.035 * dist);
    oColor = vec4(col, albedo.a * uAlpha);
#elif defined(XRAY)
    float rim = 1.0 - abs(dot(n, normalize(vToCam)));
    vec3 glow = mix(albedo.rgb * 0.5 + vec3(0.35, 0.28, 0.05), vec3(1.0, 0.92, 0.45), rim * rim);
    oColor = vec4(glow, (0.45 + 0.5 * rim) * uAlpha);
#elif defined(UNLIT)
    oColor = vec4(albedo.rgb + uEmission, albedo.a * uAlpha);
#else
#if LIGHTS > 0
    vec3 light = Lights(n);
#else
    vec3 light = uAmbient;
#endif
#ifdef LIGHTMAP
    light += texture(uLightmap, vLightmapUv).rgb;
#endif
    vec3 col = albedo.rgb * light + uEmission;
    col *= uLook.z;
    if (uLook.w > 0.5) {
        float grey = dot(col, vec3(0.299, 0.587, 0.114));
        col = mix(col, vec3(grey), uLook.y);
        col = mix(uFalloffColor, col, exp(-uLook.x * length(vToCam)));
    }
    oColor = vec4(col, albedo.a * uAlpha);
#endif
#endif
}
)";
}

std::string_view OverlayVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPos;
void main() { gl_Position = vec4(aPos.xy * 2.0 - 1.0, 0.0, 1.0); }
)";
}

std::string_view OverlayFragment() {
    return R"(#version 330 core
uniform vec4 uColor;
out vec4 oColor;
void main() { oColor = uColor; }
)";
}

std::string_view ParticleVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
}

std::string_view ParticleFragment() {
    return R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uTextured;
uniform vec3 uCamPos;
uniform vec4 uLook;
uniform vec3 uFalloffColor;
out vec4 oColor;
void main() {
    vec4 c = vColor * uColor;
    if (uTextured > 0.5) {
        c *= texture(uMainTex, vUv);
    } else {
        // A soft round puff.
        float r = length(vUv * 2.0 - 1.0);
        c.a *= clamp(1.0 - r, 0.0, 1.0);
    }
    if (uLook.w > 0.5) c.rgb = mix(uFalloffColor, c.rgb, exp(-uLook.x * length(vWorld - uCamPos)));
    oColor = c;
}
)";
}

}  // namespace ocels::shaders
