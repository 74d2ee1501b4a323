# Writes the ES module of the program's WebAssembly: embedded_wasm.js with
# the module's bytes in base64 where it says @WASM_BASE64@.
#
#   cmake -D WASM=x.wasm -D TEMPLATE=embedded_wasm.js -D OUTPUT=out.js -P embed_wasm.cmake
execute_process(COMMAND base64 -w0 "${WASM}" OUTPUT_VARIABLE WASM_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
