// The program: emscripten's factory of it (its JavaScript) over its
// WebAssembly compiled at load (embedded_wasm.js), both written by the build
// and named here by the aliases that web/CMakeLists.txt gives the bundler.
import createColumnTrick from 'column-trick-program';
import compiledWasm from 'column-trick-wasm';

// Starts a run of the program, which calls settings' consoleRead(capacity),
// consoleWrite(stream, bytes), programEnded(status) and onAbort(what); the
// promise fails if the program cannot start.
export function startProgram(settings) {
  let cannotStart;
  const failed = new Promise((resolve, reject) => (cannotStart = reject));
  const started = createColumnTrick({
    ...settings,
    // The module compiled already, instantiated for this run: no fetch and
    // no decoding on the way to the program's start.
    instantiateWasm(imports, receiveInstance) {
      compiledWasm
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
        .catch(cannotStart);
      return {};
    },
  });
  return Promise.race([started, failed]);
}
