# Precompiled headers for the targets whose sources all parse the same large headers: Qt's widgets and
# painting for the window's layers, GoogleTest for the test executables. Only headers a target's layer may
# include go in (the layering check reads the compiler's dependency lists, which name them). Every source
# still includes what it uses: TARVELO_PCH=OFF builds the same.
option(TARVELO_PCH "Precompile the headers the Qt and test targets share" ON)

# tarvelo_precompile(TARGET [QT] [GTEST])
function(tarvelo_precompile target)
    if(NOT TARVELO_PCH)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 PCH "QT;GTEST" "" "")
    set(headers <memory> <optional> <string> <string_view> <vector>)
    if(PCH_QT)
        list(APPEND headers <QtCore/QObject> <QtCore/QString> <QtGui/QImage> <QtGui/QPainter> <QtWidgets/QWidget>)
    endif()
    if(PCH_GTEST)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
