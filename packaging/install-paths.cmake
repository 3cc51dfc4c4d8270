# Run when installing: writes the menu entry and the man pages with the programs' full installed
# paths. The prefix is known only then (cmake --install --prefix DIR, or CPack's /usr), and a menu
# entry must not depend on the prefix's bin folder being on the PATH.
#
# Given: CMAKE_INSTALL_PREFIX (the installer's), TOLVANE_BINDIR and TOLVANE_EMULATOR_DIR (relative
# to the prefix), TOLVANE_SOURCE (packaging/), TOLVANE_OUT (where to write), TOLVANE_APP_ID,
# TOLVANE_RELEASE_DATE, PROJECT_VERSION.
set(TOLVANE_INSTALLED_TOOL "${CMAKE_INSTALL_PREFIX}/${TOLVANE_BINDIR}/tolvane-setup")
set(TOLVANE_EMULATOR_PROGRAM "${CMAKE_INSTALL_PREFIX}/${TOLVANE_EMULATOR_DIR}/tolvane-emulator")
configure_file("${TOLVANE_SOURCE}/${TOLVANE_APP_ID}.desktop.in" "${TOLVANE_OUT}/${TOLVANE_APP_ID}.desktop" @ONLY)
foreach(program tolvane-setup tolvane-emulator tolvane-cli)
    configure_file("${TOLVANE_SOURCE}/man/${program}.1.in" "${TOLVANE_OUT}/man/${program}.1" @ONLY)
    # Gzipped as Debian wants them; -n keeps the date out, so the same sources make the same file.
    execute_process(COMMAND gzip -9nf -k ${program}.1 WORKING_DIRECTORY "${TOLVANE_OUT}/man"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${program}.1 failed: ${status}")
    endif()
endforeach()
