# The libraries of the browser build, under the names the native build finds them by. They are
# static archives in VF_WEB_PREFIX (built by scripts/web.sh) and linked by path: a bare -lSDL2
# would make emscripten fetch its own ports instead.
set(VF_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the browser build's libraries")
if(NOT EXISTS "${VF_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No browser libraries in VF_WEB_PREFIX='${VF_WEB_PREFIX}'; build with scripts/web.sh")
endif()
set(web_include ${VF_WEB_PREFIX}/include)
set(web_lib ${VF_WEB_PREFIX}/lib)

# Its libc++ lacks <coroutine> and std::bit_cast; the stand-ins are seen by this build only.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/compat)
# The game's coroutines resume each other in tail calls; its errors are exceptions (emscripten's
# own kind: the Debian toolchain's libraries come built for them).
add_compile_options(-mtail-call -fexceptions)
add_link_options(-mtail-call -fexceptions)

function(vf_web_library name)
    cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;DEFINES" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set(archives)
    foreach(archive IN LISTS ARG_ARCHIVES)
        list(APPEND archives ${web_lib}/${archive})
    endforeach()
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
        INTERFACE_LINK_LIBRARIES "${archives}" INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

# Header-only, from the machine's own headers (linked into the prefix by scripts/web.sh).
vf_web_library(fmt::fmt INCLUDES ${web_include}/headers DEFINES FMT_HEADER_ONLY)
vf_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_include}/headers)
vf_web_library(SQLite::SQLite3 ARCHIVES libsqlite3.a INCLUDES ${web_include})
vf_web_library(pugixml::pugixml ARCHIVES libpugixml.a INCLUDES ${web_include})
vf_web_library(PkgConfig::NETTLE ARCHIVES libnettle.a INCLUDES ${web_include})
vf_web_library(PkgConfig::SDL2
    ARCHIVES libSDL2_image.a libSDL2_ttf.a libSDL2_mixer.a libfreetype.a libSDL2.a
    INCLUDES ${web_include}/SDL2 ${web_include})
# Seen before emscripten's own (older) SDL headers, which its compiler puts on every path.
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_NO_SYSTEM ON)
