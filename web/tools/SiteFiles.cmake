# SPDX-License-Identifier: MIT
# The page's offline files: the program's icons (for the web app manifest)
# copied into SITE_DIR/icons, then SITE_DIR/service-worker.js written with
# the list of everything the site holds (web/tools/site_files.py). That list
# must see every file, so the target runs on every build, after every other
# target of the calling folder and its subfolders (call it last there); it
# rewrites the worker only when a file changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The targets made in `dir` and the folders below it, into `out`.
function(orvanta_targets_below dir out)
    get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        orvanta_targets_below(${subdir} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# `target`: the offline list of `site_dir`; `part_of` (a target) depends on it.
function(orvanta_web_offline target site_dir part_of)
    orvanta_targets_below(${CMAKE_CURRENT_SOURCE_DIR} before)
    list(REMOVE_ITEM before ${part_of})
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -E copy_directory
            ${PROJECT_SOURCE_DIR}/resources/icons ${site_dir}/icons
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/web/tools/site_files.py
            ${site_dir} ${PROJECT_SOURCE_DIR}/web/site/service-worker.js
        COMMENT "The page's offline list (service-worker.js)"
        VERBATIM)
    if(before)
        add_dependencies(${target} ${before})
    endif()
    add_dependencies(${part_of} ${target})
endfunction()
