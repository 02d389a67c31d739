# Compiler and linker settings that every target shares.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Records are filled with designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports these falsely inside libstdc++ when it optimises.
add_compile_options($<$<CONFIG:Release>:-Wno-restrict> $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
add_compile_options(-fno-semantic-interposition)

if(RUMMY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero,bounds-strict
                   -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Every target is instrumented for coverage; only the fuzz targets link libFuzzer's main.
if(RUMMY_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-divide-by-zero -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
