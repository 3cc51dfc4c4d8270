# The layers' include check (cmake/CheckIncludes.cmake) on one-line sources: each case is a layer, a
# line of a header and whether the layer's rules allow it. A refusal must name the file and the rule.
#
#   cmake -DROOT=source-dir -DQT_HEADERS=dir -DWORK=dir -P layer_rules.cmake

cmake_minimum_required(VERSION 3.22)

set(cases
    "decoder|#include <QtWidgets/QWidget>|refused"
    "decoder|#include <QWidget>|refused"
    "decoder|#include <QTcpSocket>|refused"
    "decoder|  #  include <QtGui/QColor>|refused"
    "decoder|#include \"dialogs/Dialogs.h\"|refused"
    "decoder|#include \"main_window/MainForm.h\"|refused"
    "decoder|#include \"ui_MainForm.h\"|refused"
    "decoder|#include <QtCore/QString>|allowed"
    "decoder|#include <QString>|allowed"
    "decoder|#include \"link/DeviceLink.h\"|allowed"
    "decoder|#include <sys/stat.h>|allowed"
    "decoder|// #include <QWidget>|allowed"
    "link|#include \"decoder/Replies.h\"|refused"
    "link|#include <QtWidgets/QWidget>|refused"
    "link|#include <QtNetwork/QTcpSocket>|allowed"
    "link|#include <QTcpSocket>|allowed"
    "emulator|#include \"decoder/DecoderSetup.h\"|refused"
    "emulator|#include \"link/DeviceLink.h\"|refused"
    "emulator|#include \"decoder/MessageCatalogue.h\"|allowed"
    "cli|#include <QWidget>|refused"
    "cli|#include \"dialogs/Dialogs.h\"|refused"
    "cli|#include \"decoder/SetupFile.h\"|allowed"
    "demo|#include \"emulator/Emulator.h\"|refused"
    "window|#include \"cli/CliRunner.h\"|refused"
    "window|#include \"emulator/Emulator.h\"|refused"
    "window|#include \"ui_MainForm.h\"|allowed"
    "window|#include <QtWidgets/QWidget>|allowed")

set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 layer)
    list(GET fields 1 line)
    list(GET fields 2 expected)
    math(EXPR index "${index} + 1")
    set(source "${WORK}/case${index}/Source.h")
    file(WRITE "${source}" "#pragma once\n${line}\n")
    file(WRITE "${WORK}/case${index}/sources" "${source}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DRULES=${ROOT}/cmake/layers/${layer}.rules
                -DSOURCE_LIST=${WORK}/case${index}/sources -DROOT=${WORK} -DQT_HEADERS=${QT_HEADERS}
                -P ${ROOT}/cmake/CheckIncludes.cmake
        RESULT_VARIABLE result
        ERROR_VARIABLE output)
    set(seen allowed)
    if(NOT result EQUAL 0)
        set(seen refused)
        if(NOT output MATCHES "case${index}/Source.h: #include .*layers/${layer}\\.rules: [a-z]")
            set(seen "refused without naming the file and the rule: ${output}")
        endif()
    endif()
    if(NOT seen STREQUAL expected)
        message("${layer}: \"${line}\": expected ${expected}, ${seen}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} of the layer cases wrong")
endif()
