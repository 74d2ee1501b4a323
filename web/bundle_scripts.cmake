# Writes the site's one script: the program's WebAssembly in base64
# (embedded_wasm.js, which starts compiling it), then the other scripts in
# the order given. The page's own scripts lose their lines of comment on the
# way, a tenth of the page's weight: they are for whoever reads the sources.
#
#   cmake -D WASM=x.wasm -D TEMPLATE=embedded_wasm.js -D SCRIPTS=a.js,b.js
#         -D OUTPUT=out.js -P bundle_scripts.cmake
execute_process(COMMAND base64 -w0 "${WASM}" OUTPUT_VARIABLE WASM_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file("${TEMPLATE}" "${OUTPUT}.part" @ONLY)
string(REPLACE "," ";" scripts "${SCRIPTS}")
list(POP_FRONT scripts program)
file(READ "${program}" text)
file(APPEND "${OUTPUT}.part" "${text}")
foreach(script IN LISTS scripts)
  file(READ "${script}" text)
  string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" text "${text}")
  file(APPEND "${OUTPUT}.part" "${text}")
endforeach()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
