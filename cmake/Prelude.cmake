# Precompiles the library headers that nearly every file includes.
#
# CMake's own precompiled headers live in the build folder, which stops ccache from sharing objects between
# checkouts. These hold no project code, so they live in the user's cache folder and every checkout uses the same one.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(prelude_cache $ENV{XDG_CACHE_HOME}/brinehold)
else()
    set(prelude_cache $ENV{HOME}/.cache/brinehold)
endif()

set(standard_headers algorithm any array atomic chrono cmath coroutine cstdint deque exception filesystem functional
    limits list map memory mutex numeric optional set span stdexcept string string_view thread tuple type_traits
    unordered_map unordered_set utility variant vector fmt/format.h)
set(test_headers ${standard_headers} gmock/gmock.h gtest/gtest.h)

# Sets `<name>_prelude` to the precompiled form of `<name>_headers`, making it when it is absent or out of date.
# Further arguments are definitions that the files which use it are compiled with.
function(prepare_prelude name)
    set(compile ${CMAKE_CXX_COMPILER} ${compile_flags} -DFMT_SHARED ${ARGN})
    string(SHA1 key "${compile};${CMAKE_CXX_COMPILER_VERSION};${${name}_headers}")
    set(header ${prelude_cache}/${name}-${key}.h)
    set(${name}_prelude ${header}.pch PARENT_SCOPE)

    file(LOCK ${header}.lock GUARD FUNCTION)
    execute_process(COMMAND ${compile} -include-pch ${header}.pch -fsyntax-only -x c++ /dev/null
        RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
    if(unusable)
        list(TRANSFORM ${name}_headers REPLACE ".+" "#include <\\0>\n" OUTPUT_VARIABLE lines)
        file(WRITE ${header} ${lines})
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -x c++-header ${header} -o ${header}.pch
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endfunction()

function(use_prelude target name)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${${name}_prelude}")
endfunction()

prepare_prelude(standard)
prepare_prelude(test -DGTEST_HAS_PTHREAD=1)
