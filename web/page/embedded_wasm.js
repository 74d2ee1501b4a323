// The program's WebAssembly, written into the script so that the page opens
// from file:// too, where a separate .wasm cannot be fetched. It is written
// in hexadecimal, not base64: two digits a byte keep the bytes' repeats where
// a server's compression finds them (in base64 they weighed a sixth more
// once compressed). It starts compiling, away from the page's thread, as soon
// as the script runs. The build writes the module's digits in
// (web/build/embed_wasm.cmake).
const hex = '@WASM_HEX@';

function bytesOf(digits) {
  if (Uint8Array.fromHex) return Uint8Array.fromHex(digits);
  const bytes = new Uint8Array(digits.length / 2);
  for (let at = 0; at < bytes.length; at++) bytes[at] = parseInt(digits.substr(2 * at, 2), 16);
  return bytes;
}

function compile() {
  // Without WebAssembly the page says so (run/runs.js); nothing to compile.
  if (typeof WebAssembly !== 'object') return null;
  return WebAssembly.compile(bytesOf(hex));
}

export default compile();
