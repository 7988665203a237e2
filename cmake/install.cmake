# The game looks for its Data folder beside itself, and then in ../share/vantorra.

install(TARGETS vantorra DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/Data DESTINATION share/vantorra)
install(FILES ${PROJECT_BINARY_DIR}/Data/icon.png DESTINATION share/icons/hicolor/128x128/apps
        RENAME vantorra.png)

# The entry names the program by its full path, which is known only once --prefix has been given.
install(CODE "configure_file(\"${PROJECT_SOURCE_DIR}/packaging/vantorra.desktop.in\"
                             \"${PROJECT_BINARY_DIR}/vantorra.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/vantorra.desktop DESTINATION share/applications)
