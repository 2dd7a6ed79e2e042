# The installed game: the executable and the replay tool in bin, the generated data under
# share/velmora/data (where the game looks when it finds no data beside
# itself), the icons in the hicolor theme, the desktop entry, the AppStream
# metadata and the manual page.
include(GNUInstallDirs)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The replay tool the README and the manual page send players to (export,
# import, play and verify replay files).
if(TARGET velmora-sim)
  install(TARGETS velmora-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${VELMORA_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/data
        PATTERN icons EXCLUDE PATTERN "*.stamp" EXCLUDE)
install(DIRECTORY ${VELMORA_DATA_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/dist/org.velmora.Velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/org.velmora.Velmora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/dist/velmora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
