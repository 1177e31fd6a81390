#include "engine/core/RuntimeLibrary.h"

#include <dlfcn.h>

namespace ocels {

RuntimeLibrary::RuntimeLibrary(const char* soname) : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : "unknown error";
    }
}

void* RuntimeLibrary::Symbol(const char* name) {
    void* fn = handle_ ? dlsym(handle_, name) : nullptr;
    if (!fn && handle_) missing_ += std::string(missing_.empty() ? "" : ", ") + name;
    return fn;
}

std::string RuntimeLibrary::Problem() const {
    if (!handle_) return soname_ + " cannot be loaded: " + error_;
    if (!missing_.empty()) return soname_ + " lacks " + missing_;
    return {};
}

}  // namespace ocels
