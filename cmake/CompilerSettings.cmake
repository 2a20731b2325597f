# Warnings, floating-point discipline and sanitizers for every target of the project.

# A package is built with the flags a Debian package gets (fortified functions, stack protector,
# read-only relocations bound at load), given first as dpkg-buildpackage would.
if(VOLTDROP_DPKG_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(PREPEND CMAKE_CXX_FLAGS "${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} ")
  string(PREPEND CMAKE_EXE_LINKER_FLAGS "${dpkg_LDFLAGS} ")
  string(PREPEND CMAKE_MODULE_LINKER_FLAGS "${dpkg_LDFLAGS} ")
endif()

# MSVC takes its own options; everything below is GCC's and Clang's.
if(MSVC)
  # The sources are UTF-8 (the Russian texts among them), whatever the machine's code page.
  add_compile_options(/W4 /permissive- /utf-8)
  if(VOLTDROP_WERROR)
    add_compile_options(/WX)
  endif()
  # Every calculation step is rounded once where it is stored: MSVC's precise model reorders
  # nothing and, since Visual Studio 2022, fuses no operations unless /fp:contract is given.
  add_compile_options(/fp:precise)
  if(VOLTDROP_SANITIZE)
    message(FATAL_ERROR "VOLTDROP_SANITIZE needs GCC or Clang (AddressSanitizer and UBSan)")
  endif()
  return()
endif()

add_compile_options(-Wall -Wextra -Wpedantic)
if(VOLTDROP_WERROR)
  add_compile_options(-Werror)
endif()

# Every calculation step is rounded once where it is stored: no contraction into fused
# operations and no value-changing reordering.
add_compile_options(-ffp-contract=off -fno-fast-math)

# Emscripten ignores C++ exceptions (a throw aborts) unless every compile and the link enable
# them, and the core reports its errors by throwing.
if(EMSCRIPTEN)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

if(VOLTDROP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
