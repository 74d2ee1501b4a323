# Writes the site's one script: the program's WebAssembly in base64
# (embedded_wasm.js, which starts compiling it), then the other scripts in
# the order given.
#
#   cmake -D WASM=x.wasm -D TEMPLATE=embedded_wasm.js -D SCRIPTS=a.js,b.js
#         -D OUTPUT=out.js -P bundle_scripts.cmake
execute_process(COMMAND base64 -w0 "${WASM}" OUTPUT_VARIABLE WASM_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file("${TEMPLATE}" "${OUTPUT}.part" @ONLY)
string(REPLACE "," ";" scripts "${SCRIPTS}")
foreach(script IN LISTS scripts)
  file(READ "${script}" text)
  file(APPEND "${OUTPUT}.part" "${text}")
endforeach()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
