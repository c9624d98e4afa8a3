# Installing Sormeri as a desktop program, and its Debian package.
include(GNUInstallDirs)

set(SORMERI_ID fi.sormeri.Sormeri)
set(SORMERI_KOTISIVU "https://sormeri.fi" CACHE STRING "The program's web home (AppStream)")

# The menu icon in the hicolor theme: the SVG and PNGs rendered from it.
find_program(SORMERI_RSVG rsvg-convert REQUIRED)
set(SORMERI_IKONIT)
foreach(koko 16 22 24 32 48 64 128 256)
  set(kansio ${CMAKE_BINARY_DIR}/hicolor/${koko}x${koko}/apps)
  add_custom_command(OUTPUT ${kansio}/${SORMERI_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kansio}
    COMMAND ${SORMERI_RSVG} -w ${koko} -h ${koko} -o ${kansio}/${SORMERI_ID}.png
      ${CMAKE_SOURCE_DIR}/resources/icons/sormeri.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons/sormeri.svg
    VERBATIM)
  list(APPEND SORMERI_IKONIT ${kansio}/${SORMERI_ID}.png)
endforeach()

configure_file(resources/linux/${SORMERI_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${SORMERI_ID}.metainfo.xml @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sormeri.1.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/resources/linux/sormeri.1 > ${CMAKE_BINARY_DIR}/sormeri.1.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/linux/sormeri.1)
add_custom_target(sormeri_asennettavat ALL DEPENDS ${SORMERI_IKONIT} ${CMAKE_BINARY_DIR}/sormeri.1.gz)

install(TARGETS sormeri RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The chart and printer libraries, loaded from ../${SORMERI_KIRJASTOKANSIO}
# beside bin.
install(TARGETS sormeri_kaaviot sormeri_tulostin LIBRARY DESTINATION ${SORMERI_KIRJASTOKANSIO})
# The program finds its lessons and texts at ../share/sormeri from its bin folder.
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sormeri)
install(FILES resources/linux/${SORMERI_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${SORMERI_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/sormeri.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${SORMERI_ID}.svg)
foreach(koko 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_BINARY_DIR}/hicolor/${koko}x${koko}/apps/${SORMERI_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${koko}x${koko}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/sormeri.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sormeri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sormeri-työryhmä")
set(CPACK_PACKAGE_CONTACT "Sormeri-työryhmä <tuki@sormeri.fi>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kymmensormijärjestelmän harjoitusohjelma")
set(CPACK_PACKAGE_DESCRIPTION "Sormeri opettaa kirjoittamaan näppäimistöllä kaikilla kymmenellä sormella:
näppäinharjoitukset näyttönäppäimistön kanssa, tekstiharjoitukset,
nopeustestit, tilasto ja kirjoituspelit. Moni harjoittelija voi käyttää
samaa asennusta, ja ohjelma muistaa jokaisen edistymisen. Kieli on suomi.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sormeri)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SORMERI_KOTISIVU})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: the fonts the drills are
# drawn in, and what is used only when present (the Finnish labels of the
# standard buttons, the desktop's bell sound).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libcanberra0, sound-theme-freedesktop")
include(CPack)
