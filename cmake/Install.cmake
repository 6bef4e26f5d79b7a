# Installing the game the way a Linux desktop expects it, under any prefix: bin/beamora (games/
# in the Debian package), its assets in share/beamora/, a menu entry, icons, AppStream metadata,
# a manual page and the package's documents; and the Debian package of all of it
# (scripts/package). The installed game finds its assets from its own location, so the tree
# may be moved.
include(GNUInstallDirs)

# The application id and version the stores know the game by, kept in the build settings.
file(READ "${CMAKE_SOURCE_DIR}/assets/settings/BuildSettings.json" BEAMORA_BUILD_SETTINGS)
string(JSON BEAMORA_APP_ID GET "${BEAMORA_BUILD_SETTINGS}" identifier)
string(JSON BEAMORA_VERSION GET "${BEAMORA_BUILD_SETTINGS}" showVersion)
set(BEAMORA_DIST "${CMAKE_SOURCE_DIR}/dist/linux")
set(BEAMORA_DESKTOP_FILE "${BEAMORA_DIST}/${BEAMORA_APP_ID}.desktop")
set(BEAMORA_METAINFO_FILE "${BEAMORA_DIST}/${BEAMORA_APP_ID}.metainfo.xml")
foreach(file "${BEAMORA_DESKTOP_FILE}" "${BEAMORA_METAINFO_FILE}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: the desktop files are named after the identifier in BuildSettings.json")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/settings/BuildSettings.json"
             "${BEAMORA_METAINFO_FILE}" "${BEAMORA_DIST}/changelog")
# The newest release of the metadata and of the package's changelog is the version being built.
file(READ "${BEAMORA_METAINFO_FILE}" metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" found "${metainfo}")
set(metainfoVersion "${CMAKE_MATCH_1}")
file(STRINGS "${BEAMORA_DIST}/changelog" changelogTop LIMIT_COUNT 1)
string(REGEX MATCH "^beamora \\(([^)]+)\\)" found "${changelogTop}")
set(changelogVersion "${CMAKE_MATCH_1}")
if(NOT metainfoVersion STREQUAL BEAMORA_VERSION OR NOT changelogVersion STREQUAL BEAMORA_VERSION)
  message(FATAL_ERROR "dist/linux: the newest release of the metainfo (${metainfoVersion}) and of the "
                      "changelog (${changelogVersion}) must be ${BEAMORA_VERSION}, the showVersion of BuildSettings.json")
endif()

# Where the installed executable looks for its assets, relative to its own folder: bin/ of a
# plain install, games/ of the Debian package (Debian keeps games there, policy 11.11).
set(BEAMORA_DEBIAN_BINDIR games)
file(RELATIVE_PATH installedAssets "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/beamora")
file(RELATIVE_PATH debianAssets "${CMAKE_INSTALL_PREFIX}/${BEAMORA_DEBIAN_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/beamora")
if(NOT installedAssets STREQUAL debianAssets)
  message(FATAL_ERROR "the assets must lie at the same place from ${CMAKE_INSTALL_BINDIR}/ and "
                      "${BEAMORA_DEBIAN_BINDIR}/ (${installedAssets}, ${debianAssets})")
endif()
target_compile_definitions(beamora_engine PRIVATE BEAMORA_INSTALLED_ASSET_DIR="${installedAssets}")

# The icon theme's pictures, drawn by the art tool from the same art as the web build's icon.
set(BEAMORA_HICOLOR_DIR "${CMAKE_BINARY_DIR}/hicolor")
add_custom_command(OUTPUT "${BEAMORA_HICOLOR_DIR}/512x512/apps/${BEAMORA_APP_ID}.png"
                   COMMAND beamora_art --hicolor "${BEAMORA_HICOLOR_DIR}" --icon-name "${BEAMORA_APP_ID}"
                   DEPENDS beamora_art COMMENT "Drawing the desktop icons into ${BEAMORA_HICOLOR_DIR}")
add_custom_target(beamora_desktop_icons ALL DEPENDS "${BEAMORA_HICOLOR_DIR}/512x512/apps/${BEAMORA_APP_ID}.png")

# Debian keeps a package's changelog and manual page compressed, without a time stamp inside.
set(BEAMORA_CHANGELOG_GZ "${CMAKE_BINARY_DIR}/changelog.gz")
set(BEAMORA_MANUAL_GZ "${CMAKE_BINARY_DIR}/beamora.6.gz")
add_custom_command(OUTPUT "${BEAMORA_CHANGELOG_GZ}" "${BEAMORA_MANUAL_GZ}"
                   COMMAND gzip -9nc "${BEAMORA_DIST}/changelog" > "${BEAMORA_CHANGELOG_GZ}"
                   COMMAND gzip -9nc "${BEAMORA_DIST}/beamora.6" > "${BEAMORA_MANUAL_GZ}"
                   DEPENDS "${BEAMORA_DIST}/changelog" "${BEAMORA_DIST}/beamora.6" VERBATIM)
add_custom_target(beamora_documents ALL DEPENDS "${BEAMORA_CHANGELOG_GZ}" "${BEAMORA_MANUAL_GZ}")

# The executable is its own component: a plain install puts it in bin/, the package in games/.
install(TARGETS beamora RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT executable)
install(TARGETS beamora RUNTIME DESTINATION "${BEAMORA_DEBIAN_BINDIR}" COMPONENT debian_executable EXCLUDE_FROM_ALL)
# Private values of a developer's machine stay out of every package.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/beamora" COMPONENT game
        PATTERN "*.local.json" EXCLUDE PATTERN "README.md" EXCLUDE)
install(FILES "${BEAMORA_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT game)
install(FILES "${BEAMORA_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT game)
install(DIRECTORY "${BEAMORA_HICOLOR_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor" COMPONENT game)
install(FILES "${BEAMORA_DIST}/copyright" "${BEAMORA_CHANGELOG_GZ}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/beamora"
        COMPONENT game)
install(FILES "${BEAMORA_MANUAL_GZ}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT game)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beamora)
set(CPACK_PACKAGE_VERSION "${BEAMORA_VERSION}")
set(CPACK_PACKAGE_VENDOR "ZozavErid Studio")
set(CPACK_PACKAGE_CONTACT "ZozavErid Studio <games@zozaverid.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game of light beams, prisms and mirrors")
# CPack puts the summary above the description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Light sources on the bottom edge of a six by six board launch beams upward.
Props on the board add to a beam's value, multiply and turn it, or split it
in three, and beams leaving the board pay gold. Buy, drag and merge props,
buy upgrades, unlock levels, claim missions and start timed boosts.
In Chinese, English and Traditional Chinese.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zozaverid.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_COMPONENTS_ALL game debian_executable)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the texts need a font with Chinese characters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)

# Packs this build and checks the package (tests/package/check); the sanitizer builds are not
# what a player installs.
if(NOT BEAMORA_SANITIZE AND NOT BEAMORA_FUZZ)
  add_test(NAME Package COMMAND bash "${CMAKE_SOURCE_DIR}/tests/package/check" --pack "${CMAKE_BINARY_DIR}")
  set_tests_properties(Package PROPERTIES TIMEOUT 300 COST 500)
endif()
