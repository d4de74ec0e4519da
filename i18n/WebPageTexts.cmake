# SPDX-License-Identifier: MIT
# The browser edition's own texts (context WebPage) as lupdate reads texts
# from code, so that update_translations keeps them in the catalogues with
# the program's: lupdate cannot read the page's modern JavaScript itself.
# A text is a call tr("WebPage", "...") in web/site/js/*.js, also with a line
# break after "tr(" as the page's formatter writes long ones (with a third
# argument, a count, it has plural forms) or an element
# data-tr="WebPage">...</ in web/site/index.html. Written when the build is
# configured, again whenever a page source changes; never compiled.
function(orvanta_web_page_texts site output)
    file(GLOB scripts CONFIGURE_DEPENDS ${site}/js/*.js)
    set(sources ${scripts})
    if(EXISTS ${site}/index.html)
        list(APPEND sources ${site}/index.html)
    endif()
    set(content "// Generated from web/site: the page's own texts.\n")
    foreach(source IN LISTS sources)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(READ ${source} text)
        # Semicolons would split CMake's lists.
        string(REPLACE ";" "@semicolon@" text "${text}")
        string(REGEX MATCHALL
            "tr\\([ \t\r\n]*\"WebPage\",[ \t\r\n]*\"([^\"\\\\]|\\\\.)*\"[ \t\r\n]*[,)]" calls "${text}")
        # The same in single quotes, tr('WebPage', '...'), as the double-quoted
        # form: its own double quotes escaped, an escaped ' plain.
        string(REGEX MATCHALL
            "tr\\([ \t\r\n]*'WebPage',[ \t\r\n]*'([^'\\\\]|\\\\.)*'[ \t\r\n]*[,)]" quoted "${text}")
        foreach(call IN LISTS quoted)
            string(REGEX REPLACE "^tr\\([ \t\r\n]*'WebPage',[ \t\r\n]*'(.*)'[ \t\r\n]*([,)])$" "\\1" words "${call}")
            string(REGEX REPLACE "^.*([,)])$" "\\1" after "${call}")
            string(REPLACE "\\'" "'" words "${words}")
            string(REPLACE "\"" "\\\"" words "${words}")
            list(APPEND calls "tr(\"WebPage\", \"${words}\"${after}")
        endforeach()
        foreach(call IN LISTS calls)
            string(REGEX REPLACE "^tr\\([ \t\r\n]*\"WebPage\",[ \t\r\n]*\"(.*)\"[ \t\r\n]*([,)])$" "\\1" words "${call}")
            string(REGEX REPLACE "^.*([,)])$" "\\1" after "${call}")
            if(after STREQUAL ",")
                string(APPEND content "QT_TRANSLATE_N_NOOP(\"WebPage\", \"${words}\");\n")
            else()
                string(APPEND content "QT_TRANSLATE_NOOP(\"WebPage\", \"${words}\");\n")
            endif()
        endforeach()
        string(REGEX MATCHALL "data-tr=\"WebPage\"[^>]*>[^<]+<" elements "${text}")
        foreach(element IN LISTS elements)
            string(REGEX REPLACE "^.*>[ \t\r\n]*([^<]*[^< \t\r\n])[ \t\r\n]*<$" "\\1" words "${element}")
            # The page's text as the browser reads it, its entities decoded.
            foreach(entity IN ITEMS "&lt@semicolon@:<" "&gt@semicolon@:>" "&quot@semicolon@:\"" "&#39@semicolon@:'" "&amp@semicolon@:&")
                string(REGEX MATCH "^[^:]+" name "${entity}")
                string(REGEX REPLACE "^[^:]+:" "" value "${entity}")
                string(REPLACE "${name}" "${value}" words "${words}")
            endforeach()
            string(REPLACE "\\" "\\\\" words "${words}")
            string(REPLACE "\"" "\\\"" words "${words}")
            string(APPEND content "QT_TRANSLATE_NOOP(\"WebPage\", \"${words}\");\n")
        endforeach()
    endforeach()
    string(REPLACE "@semicolon@" ";" content "${content}")
    file(CONFIGURE OUTPUT ${output} CONTENT "${content}" @ONLY)
endfunction()
