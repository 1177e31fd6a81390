#pragma once
// A shared library opened when it is first needed rather than linked: its dependencies are
// then neither loaded nor relocated at every start. Functions are looked up by name into
// pointers of the caller's types.
//
//   RuntimeLibrary lib("libfoo.so.1");
//   lib.Get(fooOpen, "foo_open");
//   if (auto problem = lib.Problem(); !problem.empty()) ...
#include <string>

namespace ocels {

class RuntimeLibrary {
public:
    // Opened for good: the functions handed out stay valid until the program ends.
    explicit RuntimeLibrary(const char* soname);
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    template <class F>
    void Get(F& fn, const char* name) {
        fn = reinterpret_cast<F>(Symbol(name));
    }
    // Empty when the library opened and every function asked for was found; otherwise
    // what went wrong, for a message.
    std::string Problem() const;

private:
    void* Symbol(const char* name);
    std::string soname_;
    void* handle_ = nullptr;
    std::string error_, missing_;
};

}  // namespace ocels
