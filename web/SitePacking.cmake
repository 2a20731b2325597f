# The site as it is served: the page's script and style sheet and the module's loader minified
# by esbuild, the sources staying readable; and, after the service worker is stamped, a .br and a
# .gz copy beside every file (web/CompressSite.mjs, node's own zlib).
#
# esbuild comes from npm at the version web/package-lock.json pins, installed by `npm ci` into the
# build tree when the configure step finds it missing or the lockfile changed; later configures
# and every build run offline.
find_program(VOLTDROP_NODE NAMES node nodejs REQUIRED)
find_program(VOLTDROP_NPM npm REQUIRED)
set(voltdrop_web_tools "${CMAKE_CURRENT_BINARY_DIR}/tools")
configure_file(package.json "${voltdrop_web_tools}/package.json" COPYONLY)
configure_file(package-lock.json "${voltdrop_web_tools}/package-lock.json" COPYONLY)
file(SHA256 "${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json" voltdrop_web_lock)
set(VOLTDROP_ESBUILD "${voltdrop_web_tools}/node_modules/.bin/esbuild")
if(NOT EXISTS "${VOLTDROP_ESBUILD}"
   OR NOT "${voltdrop_web_lock}" STREQUAL "${VOLTDROP_WEB_TOOLS_LOCK}")
  message(STATUS "Installing the page's minifier from web/package-lock.json (npm ci)")
  execute_process(
    COMMAND "${VOLTDROP_NPM}" ci --prefer-offline --no-audit --no-fund --loglevel=error
    WORKING_DIRECTORY "${voltdrop_web_tools}"
    RESULT_VARIABLE npm_failed
  )
  if(npm_failed OR NOT EXISTS "${VOLTDROP_ESBUILD}")
    message(FATAL_ERROR "npm ci in ${voltdrop_web_tools} failed: the page's minifier is missing")
  endif()
  set(VOLTDROP_WEB_TOOLS_LOCK "${voltdrop_web_lock}"
      CACHE INTERNAL "The digest of the lockfile the page's tools were installed from")
endif()

function(voltdrop_site_minified input output)
  add_custom_command(
    OUTPUT "${VOLTDROP_WEB_SITE_DIR}/${output}"
    COMMAND "${VOLTDROP_ESBUILD}" "${input}" --minify --log-level=warning
            "--outfile=${VOLTDROP_WEB_SITE_DIR}/${output}"
    DEPENDS "${input}" "${VOLTDROP_ESBUILD}"
    VERBATIM
  )
  set(site_copies ${site_copies} "${VOLTDROP_WEB_SITE_DIR}/${output}" PARENT_SCOPE)
endfunction()

foreach(file app.js dialogs.js printing.js sections.js style.css)
  voltdrop_site_minified("${CMAKE_CURRENT_SOURCE_DIR}/site/${file}" "${file}")
endforeach()

# The modules are linked into the build tree; the site takes their loaders minified and their
# code as is.
set(voltdrop_module_files)
foreach(module voltdrop_web voltdrop_table_web)
  get_target_property(module_name ${module} OUTPUT_NAME)
  set(files "${VOLTDROP_WEB_SITE_DIR}/${module_name}.js" "${VOLTDROP_WEB_SITE_DIR}/${module_name}.wasm")
  add_custom_command(
    OUTPUT ${files}
    COMMAND "${VOLTDROP_ESBUILD}" "$<TARGET_FILE:${module}>" --minify --log-level=warning
            "--outfile=${VOLTDROP_WEB_SITE_DIR}/${module_name}.js"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE_DIR:${module}>/${module_name}.wasm"
            "${VOLTDROP_WEB_SITE_DIR}/${module_name}.wasm"
    DEPENDS ${module} "${VOLTDROP_ESBUILD}"
    VERBATIM
  )
  list(APPEND voltdrop_module_files ${files})
endforeach()

function(voltdrop_site_compressed)
  add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/site-compressed.stamp"
    COMMAND "${VOLTDROP_NODE}" "${CMAKE_CURRENT_SOURCE_DIR}/CompressSite.mjs" "${VOLTDROP_WEB_SITE_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_CURRENT_BINARY_DIR}/site-compressed.stamp"
    DEPENDS "${VOLTDROP_WEB_SITE_DIR}/sw.js" ${site_copies} ${voltdrop_module_files}
            "${CMAKE_CURRENT_SOURCE_DIR}/CompressSite.mjs"
    VERBATIM
  )
  add_custom_target(voltdrop_web_compressed ALL DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/site-compressed.stamp")
endfunction()
