#pragma once
// A linked GLSL program with its uniform locations looked up once and remembered.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace ocels {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages with `defines` ("#define X\n" lines) after the version line.
    // False (with the compiler's log) on failure.
    bool Build(const std::string& name, std::string_view vertex, std::string_view fragment,
               const std::string& defines = {});
    void Use() const;
    unsigned id() const { return program_; }

    // -1 when the program has no such uniform (the setters then do nothing).
    int Location(const char* uniform);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, const glm::vec2& v);
    void Set(const char* uniform, const glm::vec3& v);
    void Set(const char* uniform, const glm::vec4& v);
    void Set(const char* uniform, const glm::mat3& m);
    void Set(const char* uniform, const glm::mat4& m);
    void SetArray(const char* uniform, const glm::vec4* v, int count);

private:
    unsigned program_ = 0;
    std::unordered_map<const char*, int> locations_;  // keyed by the literal's address
};

}  // namespace ocels
