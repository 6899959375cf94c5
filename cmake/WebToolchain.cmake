# The page's build with Debian's emscripten: the header-only libraries come from the
# machine's /usr/include (only their own folders, never the machine's C headers), dxflib
# from its Debian source, and the whole build catches C++ exceptions natively in WebAssembly
# (a floating-point fault ends a user action by an exception).

set(ZELMORA_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ZELMORA_HOST_HEADERS})
foreach(folder nlohmann fmt fast_float)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup-web.sh")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${ZELMORA_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ZELMORA_HOST_HEADERS})
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only SYSTEM INTERFACE ${ZELMORA_HOST_HEADERS})
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
add_library(FastFloat::fast_float INTERFACE IMPORTED)
target_include_directories(FastFloat::fast_float SYSTEM INTERFACE ${ZELMORA_HOST_HEADERS})

set(ZELMORA_DXFLIB_SOURCE ${PROJECT_SOURCE_DIR}/build-web-deps/dxflib CACHE PATH
    "dxflib's Debian source, unpacked by scripts/setup-web.sh")
if(NOT EXISTS ${ZELMORA_DXFLIB_SOURCE}/src/dl_dxf.cpp)
    message(FATAL_ERROR "no dxflib source in ${ZELMORA_DXFLIB_SOURCE}: run scripts/setup-web.sh")
endif()
add_library(dxflib_web STATIC ${ZELMORA_DXFLIB_SOURCE}/src/dl_dxf.cpp
    ${ZELMORA_DXFLIB_SOURCE}/src/dl_writer_ascii.cpp)
target_include_directories(dxflib_web SYSTEM PUBLIC ${ZELMORA_DXFLIB_SOURCE}/src)
target_compile_options(dxflib_web PRIVATE -w)

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The build runs its WebAssembly tools with the machine's node; emcmake's default adds a
# flag that today's node refuses.
find_program(ZELMORA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELMORA_NODE})

# The page's size counts more than its speed (a user action takes well under a millisecond):
# smallest code, optimised across the whole program.
set(ZELMORA_WEB_OPTIMIZE -Oz CACHE STRING "The page's optimisation level")
set(CMAKE_CXX_FLAGS_RELEASE "${ZELMORA_WEB_OPTIMIZE} -DNDEBUG -flto")
add_link_options($<$<CONFIG:Release>:-flto> $<$<CONFIG:Release>:${ZELMORA_WEB_OPTIMIZE}>)
