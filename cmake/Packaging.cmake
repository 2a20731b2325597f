# Install layout, desktop integration, the Windows version record and the Debian package.
#   cmake --install <build> --prefix <dir>      the launcher, the program, samples, desktop entry,
#                                               icons and metainfo
#   cpack --config <build>/CPackConfig.cmake    a .deb (needs dpkg-dev for the dependencies)
if(NOT TARGET voltdrop)
  return()
endif()

include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the metainfo and the icons alike, so that desktops
# and software centres match them up.
set(VOLTDROP_APP_ID org.voltdrop.voltdrop)
set(VOLTDROP_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VOLTDROP_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The application object reports the version record and the desktop id from here.
configure_file(${VOLTDROP_PACKAGING_DIR}/VersionRecord.h.in
               ${PROJECT_BINARY_DIR}/generated/VersionRecord.h @ONLY)
target_include_directories(voltdrop_platform_qt PRIVATE ${PROJECT_BINARY_DIR}/generated)

# The launcher is the command; the program and the samples sit where it looks for them (the
# same layout as the build tree's, see src/app).
install(PROGRAMS ${VOLTDROP_LAUNCHER} DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program links only system libraries: no run path into the install tree.
set_target_properties(voltdrop PROPERTIES INSTALL_RPATH "")
install(TARGETS voltdrop RUNTIME DESTINATION ${VOLTDROP_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/samples/saveper.kdt ${PROJECT_SOURCE_DIR}/samples/savepost.kdt
              ${PROJECT_SOURCE_DIR}/samples/apple.kdt DESTINATION ${VOLTDROP_SAMPLES_DIR})
install(FILES ${VOLTDROP_PACKAGING_DIR}/${VOLTDROP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VOLTDROP_PACKAGING_DIR}/${VOLTDROP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VOLTDROP_PACKAGING_DIR}/icons/voltdrop.svg
        DESTINATION ${VOLTDROP_ICON_DIR}/scalable/apps RENAME ${VOLTDROP_APP_ID}.svg)
# The 32 x 32 picture is the program's own window icon.
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/images/voltdrop.png
        DESTINATION ${VOLTDROP_ICON_DIR}/32x32/apps RENAME ${VOLTDROP_APP_ID}.png)

if(WIN32)
  enable_language(RC)
  configure_file(${VOLTDROP_PACKAGING_DIR}/voltdrop.rc.in ${CMAKE_CURRENT_BINARY_DIR}/voltdrop.rc
                 @ONLY)
  target_sources(voltdrop PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/voltdrop.rc)
endif()

# The desktop entry and the metainfo must pass the same checks that distributions run.
if(VOLTDROP_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging_desktop_entry
             COMMAND ${DESKTOP_FILE_VALIDATE} ${VOLTDROP_PACKAGING_DIR}/${VOLTDROP_APP_ID}.desktop)
    # The tool reports errors on stdout and still exits 0 for hints only.
    set_tests_properties(packaging_desktop_entry PROPERTIES LABELS packaging
                         FAIL_REGULAR_EXPRESSION "error:|warning:")
  endif()
  if(APPSTREAMCLI)
    add_test(NAME packaging_metainfo
             COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                     ${VOLTDROP_PACKAGING_DIR}/${VOLTDROP_APP_ID}.metainfo.xml)
    set_tests_properties(packaging_metainfo PROPERTIES LABELS packaging)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltdrop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "voltdrop")
set(CPACK_PACKAGE_CONTACT "voltdrop developers <voltdrop@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Расчет падения напряжения в электросетях переменного и постоянного тока")
set(CPACK_PACKAGE_DESCRIPTION
    "Программа может использоваться при проектирования электроустановок.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's faces fall back to these; without them Cyrillic still renders, in wider faces.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-urw-base35")
include(CPack)
