# Writes SITE/sw.js from TEMPLATE with @VOLTDROP_BUILD_ID@ replaced by the build's id: the first
# 16 hex digits of a SHA-256 over the digests of every other file in SITE, in name order. The
# compressed copies beside the files are left out: they are written after this, from the files.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 id "${digests}")
string(SUBSTRING "${id}" 0 16 id)
file(READ "${TEMPLATE}" worker)
string(REPLACE "@VOLTDROP_BUILD_ID@" "${id}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
