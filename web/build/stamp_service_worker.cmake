# Writes the service worker from its template, with the list of the site's
# files and a cache name drawn from their content, so that any change to the
# site gives a new cache name.
#
#   cmake -D SITE=folder -D FILES=a,b,... -D TEMPLATE=service-worker.js
#         -D OUTPUT=folder/service-worker.js -P stamp_service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
file(SHA256 "${TEMPLATE}" digests)
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests " ${file} ${digest}")
endforeach()
string(SHA256 content "${digests}")
string(SUBSTRING "${content}" 0 16 CONTENT_HASH)
set(SITE_FILES "${FILES}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
