# SPDX-License-Identifier: MIT
# The page's art: the program's bitmaps (resources/bitmaps) copied into
# OUTPUT_DIR with their names unchanged, and OUTPUT_DIR/art.json, the bitmap
# series of resources/BitmapTable.h, by copy_art.py whenever a bitmap or the
# table changes; built with `target` (a custom target made here, for
# web/CMakeLists.txt to make the page depend on).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(orvanta_web_art target output_dir)
    set(table ${PROJECT_SOURCE_DIR}/resources/BitmapTable.h)
    file(GLOB bitmaps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/bitmaps/*.bmp
        ${PROJECT_SOURCE_DIR}/resources/bitmaps/*.png)
    add_custom_command(OUTPUT ${output_dir}/art.json
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/web/tools/copy_art.py
            ${PROJECT_SOURCE_DIR}/resources/bitmaps ${table} ${output_dir}
        DEPENDS ${bitmaps} ${table} ${PROJECT_SOURCE_DIR}/web/tools/copy_art.py
        COMMENT "Page art from resources/bitmaps"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output_dir}/art.json)
endfunction()
