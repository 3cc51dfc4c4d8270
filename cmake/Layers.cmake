# The layers' include rules, checked as part of building each library: a header from above a layer
# (a widget, a window or a dialog in link/ or decoder/) fails that library's build, naming the file
# and the rule. Include folders cannot do it alone: the source root is on every target's path, and
# Qt's modules share one include root.
set(TOLVANE_QT_HEADERS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")

# Checks the .cpp and .h sources target has so far against cmake/layers/LAYER.rules.
function(tolvane_layer_rules target layer)
    get_target_property(sources ${target} SOURCES)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    set(checked)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.(cpp|h)$")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${sourceDir}")
            list(APPEND checked "${source}")
        endif()
    endforeach()
    set(rules "${PROJECT_SOURCE_DIR}/cmake/layers/${layer}.rules")
    set(script "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
    set(sourceList "${CMAKE_CURRENT_BINARY_DIR}/${target}.sources")
    file(CONFIGURE OUTPUT "${sourceList}" CONTENT "${checked}")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSOURCE_LIST=${sourceList} -DROOT=${PROJECT_SOURCE_DIR}
                -DQT_HEADERS=${TOLVANE_QT_HEADERS} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${checked} "${rules}" "${script}" "${sourceList}"
        COMMENT "Checking the includes of ${target} (cmake/layers/${layer}.rules)"
        VERBATIM)
    target_sources(${target} PRIVATE "${stamp}")
endfunction()
