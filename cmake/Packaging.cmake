# Install layout, desktop integration, the Windows version record and the Debian package.
#   cmake --install <build> --prefix <dir>      the launcher, the program, samples, desktop entry,
#                                               icons, metainfo and manual page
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

# Directories as a Debian package has them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The launcher is the command; the program and the samples sit where it looks for them (the
# same layout as the build tree's, see src/app).
install(PROGRAMS ${VOLTDROP_LAUNCHER} DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program links only system libraries: no run path into the install tree.
set_target_properties(voltdrop PROPERTIES INSTALL_RPATH "")
install(TARGETS voltdrop RUNTIME DESTINATION ${VOLTDROP_PROGRAM_DIR})
# The print module beside it, where the program looks for it; it too links system libraries only.
set_target_properties(voltdrop_print PROPERTIES INSTALL_RPATH "")
install(TARGETS voltdrop_print LIBRARY DESTINATION ${VOLTDROP_PROGRAM_DIR})
list(TRANSFORM VOLTDROP_SAMPLE_FILES PREPEND ${PROJECT_SOURCE_DIR}/samples/
     OUTPUT_VARIABLE VOLTDROP_SAMPLE_PATHS)
install(FILES ${VOLTDROP_SAMPLE_PATHS} DESTINATION ${VOLTDROP_SAMPLES_DIR})
# The table's command beside the launcher, with no run path either; its sample table is an
# example to copy, not a settings file to seed.
set_target_properties(voltdrop-table PROPERTIES INSTALL_RPATH "")
install(TARGETS voltdrop-table RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/samples/installation.csv
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

install(FILES ${VOLTDROP_PACKAGING_DIR}/${VOLTDROP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VOLTDROP_PACKAGING_DIR}/${VOLTDROP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VOLTDROP_PACKAGING_DIR}/icons/voltdrop.svg
        DESTINATION ${VOLTDROP_ICON_DIR}/scalable/apps RENAME ${VOLTDROP_APP_ID}.svg)
# Rendered once from the SVG (rsvg-convert -w N -h N), so that the build needs no renderer.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VOLTDROP_PACKAGING_DIR}/icons/voltdrop-${size}.png
          DESTINATION ${VOLTDROP_ICON_DIR}/${size}x${size}/apps RENAME ${VOLTDROP_APP_ID}.png)
endforeach()

# Manual page and changelog compressed as Debian wants them: at most, without a time stamp.
set(VOLTDROP_GZIPPED)
foreach(file voltdrop.1 voltdrop-table.1 changelog.Debian)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${file}.gz
                     COMMAND gzip -9n -c ${VOLTDROP_PACKAGING_DIR}/${file} >
                             ${PROJECT_BINARY_DIR}/packaging/${file}.gz
                     DEPENDS ${VOLTDROP_PACKAGING_DIR}/${file} VERBATIM)
  list(APPEND VOLTDROP_GZIPPED ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
endforeach()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
add_custom_target(voltdrop_docs ALL DEPENDS ${VOLTDROP_GZIPPED})
install(FILES ${PROJECT_BINARY_DIR}/packaging/voltdrop.1.gz
              ${PROJECT_BINARY_DIR}/packaging/voltdrop-table.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VOLTDROP_PACKAGING_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${VOLTDROP_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME voltdrop)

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
  # The package of this build tree; its flags differ from the release build's only in what
  # lintian reports as information. A sanitizer build makes no package.
  find_program(LINTIAN lintian)
  if(LINTIAN AND NOT VOLTDROP_SANITIZE)
    add_test(NAME packaging_lintian
             COMMAND sh ${PROJECT_SOURCE_DIR}/tests/packaging/LintianTest.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(packaging_lintian PROPERTIES LABELS packaging)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltdrop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "voltdrop")
set(CPACK_PACKAGE_CONTACT "voltdrop developers <voltdrop@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "voltage drop calculator for AC and DC supply lines")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Computes the voltage drop on one section of an electrical supply line, for
alternating-current and direct-current networks, from the load power, the
network voltage, the length of the section, the conductor cross-section and
material and, for AC, the power factor and the way the load is connected. It
shows the drop in volts, the drop in percent of the network voltage and the
current of the circuit.

The window has a Russian interface. The default values of each network kind
and the number of decimals are kept in ~/.config/voltdrop, seeded with
samples on the first start.

The command voltdrop-table checks a whole installation from a CSV table of
its sections: the drop added up from the source to every load, a verdict per
section and the smallest cross-section that keeps every load below it within
the limit, each section computed as the window computes it.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://voltdrop.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps; the window's faces fall back to these fonts, and
# without them it lays out in wider ones that clip its texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-urw-base35")
include(CPack)
