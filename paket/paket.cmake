# The Debian package: `cpack -G DEB` in the build folder lays the program out
# as a system install (program in /usr/bin, data in /usr/share/quorvelrtcw,
# menu entry, icons, AppStream metadata, manual page and the package's papers)
# and packs it. These install rules belong to the component "paket", which a
# plain `cmake --install` leaves out: that one still lays out the portable
# folder. Both come from the same build.
#
# The program finds its data in ../share/quorvelrtcw from its own folder
# (programm/programmorte.h); the destinations below keep that true.

set(QUORVEL_APP_ID "io.github.quorvelrtcw.QuorvelRTCW" CACHE STRING
  "AppStream identifier, also the name of the package's menu entry")
set(QUORVEL_BETREUER "QuorvelRTCW developers <quorvelrtcw@example.org>" CACHE STRING
  "Maintainer of the Debian package, name and address")
set(paket ${CMAKE_BINARY_DIR}/paket)

install(TARGETS QuorvelRTCW RUNTIME DESTINATION bin COMPONENT paket EXCLUDE_FROM_ALL)
install(FILES ${QUORVEL_BEILAGEN} DESTINATION share/quorvelrtcw/catalogs COMPONENT paket EXCLUDE_FROM_ALL)
install(FILES catalogs/bindalias_rtcw.cfg DESTINATION share/quorvelrtcw COMPONENT paket EXCLUDE_FROM_ALL)

# The menu entry names the program and the icon by name: both are where the
# desktop looks for them.
set(EXEC QuorvelRTCW)
set(SYMBOL quorvelrtcw)
configure_file(tools/quorvelrtcw.desktop.in ${paket}/${QUORVEL_APP_ID}.desktop @ONLY)
configure_file(paket/quorvelrtcw.metainfo.xml ${paket}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${paket}/${QUORVEL_APP_ID}.desktop DESTINATION share/applications COMPONENT paket EXCLUDE_FROM_ALL)
install(FILES ${paket}/${QUORVEL_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT paket EXCLUDE_FROM_ALL)

# The logo in the sizes that menus, docks and software centres ask for.
set(symbolbilder)
foreach(seite 16 22 24 32 48 64 128 256)
  set(bild ${paket}/symbole/${seite}x${seite}/apps/quorvelrtcw.png)
  add_custom_command(OUTPUT ${bild}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${paket}/symbole/${seite}x${seite}/apps
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:symbolbild> ${bild} ${seite}
    DEPENDS symbolbild)
  list(APPEND symbolbilder ${bild})
endforeach()
install(DIRECTORY ${paket}/symbole/ DESTINATION share/icons/hicolor COMPONENT paket EXCLUDE_FROM_ALL)

# The manual page and the package's papers, compressed as Debian wants them.
configure_file(paket/QuorvelRTCW.6 ${paket}/QuorvelRTCW.6 @ONLY)
configure_file(paket/changelog ${paket}/changelog @ONLY)
configure_file(paket/copyright ${paket}/copyright @ONLY)
foreach(datei QuorvelRTCW.6 changelog)
  add_custom_command(OUTPUT ${paket}/${datei}.gz
    COMMAND gzip -9nf -k ${paket}/${datei}
    DEPENDS ${paket}/${datei})
endforeach()
add_custom_target(paketbeilagen ALL DEPENDS ${symbolbilder} ${paket}/QuorvelRTCW.6.gz ${paket}/changelog.gz)
install(FILES ${paket}/QuorvelRTCW.6.gz DESTINATION share/man/man6 COMPONENT paket EXCLUDE_FROM_ALL)
install(FILES ${paket}/changelog.gz ${paket}/copyright DESTINATION share/doc/quorvelrtcw
  COMPONENT paket EXCLUDE_FROM_ALL)

# cpack installs from the build as it is, as cmake --install does, instead of
# building every target (the tests among them) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvelrtcw)
set(CPACK_PACKAGE_VENDOR "The QuorvelRTCW developers")
set(CPACK_PACKAGE_CONTACT ${QUORVEL_BETREUER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "key-binding scripts for Return to Castle Wolfenstein")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "QuorvelRTCW writes key-binding scripts for the multiplayer game Return to
 Castle Wolfenstein: pick a kind of script (soldier and weapon type, weapon
 switching, name change, radio messages, chat lines, volume, respawn point or
 crouch toggle), press the key that is to trigger it, and the program appends
 the matching bind lines to the game's configuration. A mini editor shows and
 saves the game's files. Its texts come in German or English.")
# A tool for a game, not a game itself.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Only the package's component, from this build folder.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};paket;/")
include(CPack)
