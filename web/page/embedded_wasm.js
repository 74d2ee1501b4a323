// The program's WebAssembly, written into the script so that the page opens
// from file:// too, where a separate .wasm cannot be fetched. It starts
// compiling, away from the page's thread, as soon as the script runs. The
// build writes the module's base64 in (web/CMakeLists.txt).
const base64 = '@WASM_BASE64@';

function compile() {
  // Without WebAssembly the page says so (run/runs.js); nothing to compile.
  if (typeof WebAssembly !== 'object') return null;
  const bytes = Uint8Array.fromBase64
    ? Uint8Array.fromBase64(base64)
    : Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
  return WebAssembly.compile(bytes);
}

export default compile();
