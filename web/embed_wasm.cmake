# Writes the page's script: the WebAssembly in base64 (embedded_wasm.js), then
# emscripten's JavaScript that runs it.
#
#   cmake -D WASM=x.wasm -D GLUE=x.js -D TEMPLATE=embedded_wasm.js -D OUTPUT=out.js
#         -P embed_wasm.cmake
execute_process(COMMAND base64 -w0 "${WASM}" OUTPUT_VARIABLE WASM_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file("${TEMPLATE}" "${OUTPUT}.part" @ONLY)
file(READ "${GLUE}" glue)
file(APPEND "${OUTPUT}.part" "${glue}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
