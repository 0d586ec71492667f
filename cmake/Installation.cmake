# Installing Ortalis as a desktop program (`cmake --install`), and its Debian package (`cpack -G DEB`).
# What is installed: the program, its desktop entry, its AppStream metadata, its icon (scalable and
# drawn at the usual sizes), a manual page, and the copyright and changelog a Debian package carries.

include(GNUInstallDirs)
# The documentation folder is named after the package, as Debian wants it.
set(ORTALIS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/ortalis)
# Installing copies what was built and builds nothing: build first, then install or package. The
# package test relies on it to reuse the build it runs in.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ORTALIS_DATA ${PROJECT_SOURCE_DIR}/data)
set(ORTALIS_DATA_OUT ${PROJECT_BINARY_DIR}/data)

# The icon drawn at each size from the scalable one, at build time.
set(ORTALIS_ICON_SIZES 16 22 24 32 48 64 128 256 512)
add_executable(ortalis-icone src/icone_main.cpp)
target_link_libraries(ortalis-icone PRIVATE Qt6::Gui Qt6::Svg)
set(icon_pngs)
foreach(size ${ORTALIS_ICON_SIZES})
  list(APPEND icon_pngs ${ORTALIS_DATA_OUT}/icons/${size}x${size}/${ORTALIS_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORTALIS_DATA_OUT}/icons
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:ortalis-icone> ${ORTALIS_DATA}/${ORTALIS_APP_ID}.svg ${ORTALIS_DATA_OUT}/icons
    ${ORTALIS_APP_ID}.png ${ORTALIS_ICON_SIZES}
  DEPENDS ortalis-icone ${ORTALIS_DATA}/${ORTALIS_APP_ID}.svg
  COMMENT "Drawing the icon at each size" VERBATIM)

# The changelog and the manual page, compressed as Debian wants them (no name, no time stamp).
set(doc_gz ${ORTALIS_DATA_OUT}/changelog.gz ${ORTALIS_DATA_OUT}/ortalis.1.gz)
add_custom_command(OUTPUT ${doc_gz}
  # The folder may not exist yet in a fresh build: nothing orders this step after the icon's.
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORTALIS_DATA_OUT}
  COMMAND sh -c "gzip -9nc '${ORTALIS_DATA}/changelog' > '${ORTALIS_DATA_OUT}/changelog.gz'"
  COMMAND sh -c "gzip -9nc '${ORTALIS_DATA}/ortalis.1' > '${ORTALIS_DATA_OUT}/ortalis.1.gz'"
  DEPENDS ${ORTALIS_DATA}/changelog ${ORTALIS_DATA}/ortalis.1 VERBATIM)
add_custom_target(ortalis_data ALL DEPENDS ${icon_pngs} ${doc_gz})

install(TARGETS ortalis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ORTALIS_DATA}/${ORTALIS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORTALIS_DATA}/${ORTALIS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORTALIS_DATA}/${ORTALIS_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${ORTALIS_ICON_SIZES})
  install(FILES ${ORTALIS_DATA_OUT}/icons/${size}x${size}/${ORTALIS_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ORTALIS_DATA_OUT}/ortalis.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORTALIS_DATA}/copyright ${ORTALIS_DATA_OUT}/changelog.gz DESTINATION ${ORTALIS_DOCDIR})

# ---- The Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "example.org")
set(CPACK_PACKAGE_CONTACT "Ortalis <auteur@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cours de trigonométrie dans le triangle rectangle pour le collège")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Ortalis enseigne la trigonométrie dans le triangle rectangle aux élèves de fin\n\
de collège (14-15 ans), à la souris ou au doigt, en plein écran : activités\n\
guidées sur des figures animées, trois exercices d’entraînement sur des\n\
triangles tirés au hasard avec un bilan noté et un code QR pour le professeur,\n\
six problèmes, le cercle trigonométrique et les courbes du sinus et du cosinus.\n\
Tous ses textes sont en français.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/ortalis")
# The dependencies are those of the shared libraries the program is linked with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The screenshots the AppStream metadata points to, taken by the probe from the scenarios beside them
# and kept in data/captures/ for publishing at those addresses: retaken with
# `cmake --build build --target captures` when the screens change.
set(capture_commands)
foreach(capture menu activite exercice)
  list(APPEND capture_commands COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:ortalis-probe>
    shot --size 1920x1080 --script ${ORTALIS_DATA}/captures/${capture}.scn ${ORTALIS_DATA}/captures/${capture}.png)
endforeach()
add_custom_target(captures ${capture_commands} DEPENDS ortalis-probe COMMENT "Taking the screenshots" VERBATIM)
