# The suites built for Windows and run under Wine (scripts/test-windows): those that need no
# pseudo-terminal, ser2net or POSIX call. The serial port and the emulator are tested end to end
# there instead, through a Wine COM port.
set(windowsSuites tst_codec tst_telnet tst_decoder_session tst_link tst_network_port tst_dialogs
    tst_main_window tst_main_window_keys tst_main_window_network)

file(GLOB supportSources CONFIGURE_DEPENDS support/*.cpp support/*.h)
# ser2net never runs here, but tst_network_port takes a free loopback port from its helper.
list(FILTER supportSources EXCLUDE REGEX "/PtyPair\\.(cpp|h)$")
add_library(tolvane_testsupport STATIC ${supportSources})
target_include_directories(tolvane_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tolvane_testsupport PUBLIC tolvane_link tolvane_window Qt6::Network Qt6::Test)
target_compile_definitions(tolvane_testsupport PUBLIC
    TOLVANE_EMULATOR_PATH="$<TARGET_FILE:tolvane-emulator>"
    TOLVANE_SETUP_PATH="$<TARGET_FILE:tolvane-setup>"
    TOLVANE_CLI_PATH="$<TARGET_FILE:tolvane-cli>")

foreach(name ${windowsSuites})
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE tolvane_testsupport tolvane_decoder tolvane_emulator_core)
    add_test(NAME ${name} COMMAND ${name})
    if(CMAKE_CROSSCOMPILING)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/run-under-wine)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ACCESSIBILITY=0" TIMEOUT 300)
endforeach()
