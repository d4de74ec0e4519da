# SPDX-License-Identifier: MIT
# What the WebAssembly build (Debian's emscripten, through emcmake) needs on
# top of the toolchain file. Included from the top CMakeLists when EMSCRIPTEN.

if(ORVANTA_GUI)
    message(FATAL_ERROR "The WebAssembly build has no Qt: configure it with -DORVANTA_GUI=OFF")
endif()

# Exceptions as WebAssembly's own instructions. Without them emscripten
# builds code that aborts on a throw, and a bad maze file would stop the
# program instead of being reported.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# emscripten's linker runs node scripts that need the modules Debian keeps
# in /usr/share/nodejs; this way the build works without NODE_PATH set.
if(NOT DEFINED ENV{NODE_PATH} AND NOT CMAKE_CXX_LINKER_LAUNCHER)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# For programs that only node runs: orvanta-cli and the tests. The module
# is compiled before main starts (node 20 would otherwise start fetching it
# and leave main unrun), the host's files are read and written directly,
# the standard streams are flushed and main's status becomes the process's
# when main returns, and the memory grows as large mazes need, up to the
# 4 GB a 32-bit address reaches.
set(ORVANTA_NODE_LINK_OPTIONS
    -sENVIRONMENT=node
    -sWASM_ASYNC_COMPILATION=0
    -sNODERAWFS=1
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
    -sMAXIMUM_MEMORY=4GB)

# Links `target` as a program for node.
function(orvanta_node_program target)
    target_link_options(${target} PRIVATE ${ORVANTA_NODE_LINK_OPTIONS})
endfunction()

# The core's tests that need what a WebAssembly program under node does not
# have, left out when the tests are discovered (a GoogleTest filter):
# - MazeFileWriterTest.TargetsTheUserMayNotWriteAreRefused runs a shell as
#   another user through popen: such a program starts no other process.
# - PathSearchTest.PathBufferLimitReportsAndAsksToTerminate lets the
#   program's recursive search go 16384 calls deep, which needs more than the
#   1 MB stack node and the browsers give; tests/CMakeLists.txt runs it on
#   its own with a larger one. The browser edition runs that search in its
#   21 x 14 region only, and PathSearchTest.TheProgramsSearchFitsTheStack
#   runs the deepest search there with the usual stack.
set(ORVANTA_TEST_FILTER
    "-MazeFileWriterTest.TargetsTheUserMayNotWriteAreRefused:PathSearchTest.PathBufferLimitReportsAndAsksToTerminate")
