# SPDX-License-Identifier: MIT
# The example mazes' titles and texts as lupdate reads texts from code, so
# that they are translated with the rest; the window looks each one up by its
# English text. Written when the build is configured, again whenever the
# index changes; never compiled.
function(orvanta_example_texts index output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${index})
    # Read whole and split by hand: a text's semicolons would split a list.
    file(READ ${index} index_text)
    string(REPLACE ";" "@semicolon@" index_text "${index_text}")
    string(REPLACE "\n" ";" lines "${index_text}")
    get_filename_component(index_name ${index} NAME)
    set(content "// Generated from ${index_name}: the example mazes' titles and texts.\n")
    set(current "")
    foreach(line IN LISTS lines ITEMS "")
        if(line MATCHES "^[ \t]+(.*)$" AND NOT current STREQUAL "")
            # A continuation: more of the value above, after a blank.
            string(APPEND current " ${CMAKE_MATCH_1}")
            continue()
        endif()
        if(NOT current STREQUAL "")
            string(REPLACE "\\" "\\\\" current "${current}")
            string(REPLACE "\"" "\\\"" current "${current}")
            string(APPEND content "QT_TRANSLATE_NOOP(\"ExampleTexts\", \"${current}\");\n")
            set(current "")
        endif()
        if(line MATCHES "^(title|text):[ \t]*(.*)$")
            set(current "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    string(REPLACE "@semicolon@" ";" content "${content}")
    file(CONFIGURE OUTPUT ${output} CONTENT "${content}" @ONLY)
endfunction()
