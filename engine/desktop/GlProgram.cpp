#include "engine/desktop/GlProgram.h"

#include "engine/core/Log.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

namespace ocels {

namespace {

unsigned Compile(GLenum stage, const std::string& source, const std::string& name) {
    unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// The version line stays first; the defines go right after it.
std::string WithDefines(std::string_view source, const std::string& defines) {
    std::string s(source);
    size_t eol = s.find('\n');
    if (eol == std::string::npos) return s;
    return s.substr(0, eol + 1) + defines + s.substr(eol + 1);
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& name, std::string_view vertex, std::string_view fragment,
                      const std::string& defines) {
    unsigned vs = Compile(GL_VERTEX_SHADER, WithDefines(vertex, defines), name);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, WithDefines(fragment, defines), name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aNormal");
    glBindAttribLocation(program_, 2, "aUv");
    glBindAttribLocation(program_, 3, "aColor");
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Log::Error("shader " + name + " (link): " + log);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void GlProgram::Set(const char* u, float v) {
    if (int l = Location(u); l >= 0) glUniform1f(l, v);
}
void GlProgram::Set(const char* u, int v) {
    if (int l = Location(u); l >= 0) glUniform1i(l, v);
}
void GlProgram::Set(const char* u, const glm::vec2& v) {
    if (int l = Location(u); l >= 0) glUniform2fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::vec3& v) {
    if (int l = Location(u); l >= 0) glUniform3fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::vec4& v) {
    if (int l = Location(u); l >= 0) glUniform4fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::mat3& m) {
    if (int l = Location(u); l >= 0) glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* u, const glm::mat4& m) {
    if (int l = Location(u); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::SetArray(const char* u, const glm::vec4* v, int count) {
    if (int l = Location(u); l >= 0 && count > 0) glUniform4fv(l, count, glm::value_ptr(v[0]));
}

}  // namespace ocels
