# Every library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(OpenGL REQUIRED)
find_package(GLEW REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(LibArchive REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 CONFIG QUIET)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

# glm, stb and CLI11 are header-only.
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb REQUIRED)
add_library(ocels_glm INTERFACE)
target_include_directories(ocels_glm SYSTEM INTERFACE ${GLM_INCLUDE_DIR})
target_compile_definitions(ocels_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
add_library(ocels_stb INTERFACE)
target_include_directories(ocels_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

# Bullet's CMake config gives variables, not targets.
add_library(ocels_bullet INTERFACE)
target_include_directories(ocels_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(ocels_bullet INTERFACE BulletDynamics BulletCollision LinearMath)

# Recast/Detour: plain libraries and headers.
find_path(RECAST_INCLUDE_DIR Recast.h PATHS /usr/include/recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
add_library(ocels_recast INTERFACE)
target_include_directories(ocels_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(ocels_recast INTERFACE ${RECAST_LIB} ${DETOUR_LIB})

# Dear ImGui ships as a static library; its SDL2 and OpenGL3 backends are sources.
find_path(IMGUI_INCLUDE_DIR imgui.h PATHS /usr/include/imgui REQUIRED)
find_library(IMGUI_LIB imgui REQUIRED)
add_library(ocels_imgui INTERFACE)
target_include_directories(ocels_imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
# Debian's libimgui.a leaves stb_truetype and stb_rect_pack to Debian's libstb.
find_library(STB_LIB stb REQUIRED)
target_link_libraries(ocels_imgui INTERFACE ${IMGUI_LIB} ${STB_LIB})
