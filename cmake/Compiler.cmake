set(BRINEHOLD_FLAVOUR dev CACHE STRING "dev, sanitize, tsan or release")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Game arithmetic must give the same floats on every machine, so multiply and add are never fused.
set(compile_flags -std=c++20 -ffp-contract=off -fPIE -pthread)
set(link_flags -fuse-ld=mold -pie)

if(BRINEHOLD_FLAVOUR STREQUAL release)
    list(APPEND compile_flags -O2 -DNDEBUG)
    # Code that nothing calls, and identical copies of functions whose addresses nobody compares, stay out of the
    # program: the whole of its code is read into memory as it runs.
    list(APPEND link_flags -Wl,--gc-sections -Wl,--icf=safe)
else()
    set(BRINEHOLD_DEBUG_TOOLS ON)
    list(APPEND compile_flags -O0 -gline-tables-only -fdebug-compilation-dir=. -D_GLIBCXX_ASSERTIONS
        -DBRINEHOLD_DEBUG_TOOLS)
endif()

if(BRINEHOLD_FLAVOUR STREQUAL sanitize)
    list(APPEND compile_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND link_flags -fsanitize=address,undefined)
endif()

if(BRINEHOLD_FLAVOUR STREQUAL tsan)
    list(APPEND compile_flags -fsanitize=thread)
    list(APPEND link_flags -fsanitize=thread)
endif()

add_compile_options(${compile_flags} -Wall -Wextra -Wno-missing-field-initializers -Werror)
# ccache hands one checkout's objects to another, so a path that is compiled in, such as the file that a failed test
# names, is written relative to the checkout. ccache makes this flag's path relative too, and the precompiled headers,
# which hold no such path, are left without it so that every checkout still shares them.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(${link_flags})

# With these settings every checkout on a machine shares its compiled objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
