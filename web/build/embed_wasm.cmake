# Writes the ES module of the program's WebAssembly: embedded_wasm.js with
# the module's bytes in hexadecimal where it says @WASM_HEX@.
#
#   cmake -D WASM=x.wasm -D TEMPLATE=embedded_wasm.js -D OUTPUT=out.js -P embed_wasm.cmake
file(READ "${WASM}" WASM_HEX HEX)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
