# Installs the tool on Windows (cmake --install build --prefix P): the programs side by side with
# the Qt and MinGW libraries they load, and describes the NSIS installer that
# scripts/package-windows makes from the same files with CPack.

target_compile_definitions(tolvane-setup PRIVATE TOLVANE_APP_ID="org.tolvane.DecoderSetup")
# The demo decoder lies beside the tool.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/app/DemoEmulator.cpp DIRECTORY ${PROJECT_SOURCE_DIR}
             APPEND PROPERTY COMPILE_DEFINITIONS TOLVANE_EMULATOR_DIR_FROM_TOOL=".")
install(TARGETS tolvane-setup tolvane-cli tolvane-emulator RUNTIME DESTINATION .)

# Qt's libraries and the plugins the tool loads: the Windows platform and the styles.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::Network> DESTINATION .)
set(qtPlugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
# --help and --version answer on the offscreen platform (app/main.cpp), which needs no desktop.
install(FILES ${qtPlugins}/platforms/qwindows.dll ${qtPlugins}/platforms/qoffscreen.dll DESTINATION platforms)
install(DIRECTORY ${qtPlugins}/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")

# Qt's own catalogues (file windows, standard buttons, line-edit menus) for the languages of ours,
# where the tool looks for them beside itself (i18n/Language.cpp); ours are built into the programs.
# A .qm file is the same on every platform: Debian's (qt6-translations-l10n) serve where the Qt for
# Windows build has none.
find_path(TOLVANE_QT_CATALOGUES qtbase_de.qm NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} ${QT_HOST_PATH}/share/qt6/translations
          /usr/share/qt6/translations)
if(NOT TOLVANE_QT_CATALOGUES)
    message(FATAL_ERROR "Qt's catalogues (qtbase_de.qm) not found: install qt6-translations-l10n")
endif()
foreach(language ${TOLVANE_LANGUAGES})
    install(FILES ${TOLVANE_QT_CATALOGUES}/qtbase_${language}.qm DESTINATION translations)
endforeach()

# The MinGW runtime (the compiler's posix-thread flavour) every program loads.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    find_file(TOLVANE_RUNTIME_${runtime} ${runtime} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        PATHS /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
    if(NOT TOLVANE_RUNTIME_${runtime})
        message(FATAL_ERROR "${runtime} not found: install g++-mingw-w64-x86-64-posix")
    endif()
    install(FILES ${TOLVANE_RUNTIME_${runtime}} DESTINATION .)
endforeach()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME tolvane-setup)
set(CPACK_PACKAGE_VENDOR "Tolvane Decoder Setup developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "setup tool for the Tolvane band decoder")
set(CPACK_PACKAGE_FILE_NAME tolvane-setup-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tolvane Decoder Setup")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Tolvane Decoder Setup ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Tolvane Decoder Setup")
# The Start-menu entry; the uninstaller gets one beside it.
set(CPACK_PACKAGE_EXECUTABLES tolvane-setup "Tolvane Decoder Setup")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer: it runs where the programs run (NSIS makes 32-bit ones unless told).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/cpack)
include(CPack)
