# SPDX-License-Identifier: MIT
# The page's catalogues: i18n/orvanta_LANG.ts turned into
# OUTPUT_DIR/LANG.json by ts_to_json.py whenever a catalogue changes, built
# with `target` (a custom target made here, for web/CMakeLists.txt to make
# the page depend on).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(orvanta_web_translations target output_dir)
    set(languages en de es lt)
    set(catalogues)
    set(outputs)
    foreach(language IN LISTS languages)
        list(APPEND catalogues ${PROJECT_SOURCE_DIR}/i18n/orvanta_${language}.ts)
        list(APPEND outputs ${output_dir}/${language}.json)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/web/tools/ts_to_json.py
            ${output_dir} ${catalogues}
        DEPENDS ${catalogues} ${PROJECT_SOURCE_DIR}/web/tools/ts_to_json.py
        COMMENT "Page catalogues from i18n/*.ts"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
