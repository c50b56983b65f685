# Tolvane for Windows as it is installed: the program with the Qt libraries and plugins it loads
# and MinGW-w64's runtime, in one folder, where Windows looks for a program's libraries first.
install(TARGETS tolvane RUNTIME DESTINATION .)

set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES
    ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll ${qt_bin}/Qt6Svg.dll
    ${qt_bin}/Qt6Network.dll
    DESTINATION .)
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${qt_plugins}/styles/qmodernwindowsstyle.dll DESTINATION plugins/styles)
foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${path} DESTINATION .)
endforeach()
# Qt finds its plugins beside the installed program; not in the build, whose programs (the
# tests) take the Qt they were built with.
file(WRITE ${PROJECT_BINARY_DIR}/packaging/qt.conf "[Paths]\nPrefix = .\nPlugins = plugins\n")
install(FILES ${PROJECT_BINARY_DIR}/packaging/qt.conf DESTINATION .)
# Qt's own texts in the languages Tolvane speaks ("Strg+Q"), from where the build finds them
# (Debian: qt6-translations-l10n's folder); without, they stay English.
set(TOLVANE_QT_TRANSLATIONS "" CACHE PATH "Folder of Qt's own qtbase_*.qm translations")
if(TOLVANE_QT_TRANSLATIONS)
    foreach(language de es fr)
        install(FILES ${TOLVANE_QT_TRANSLATIONS}/qtbase_${language}.qm DESTINATION translations)
    endforeach()
endif()
# Without their symbols, as `cmake --install --strip` leaves the program: a quarter of the size.
install(CODE "
    file(GLOB_RECURSE libraries \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(library \${libraries})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
