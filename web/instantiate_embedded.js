// The module compiled by embedded_wasm.js, instantiated for this run: no
// fetch and no decoding on the way to the program's start.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  let compiled;
  columnTrickWasm
    .then((module) => WebAssembly.instantiate((compiled = module), imports))
    .then((instance) => receiveInstance(instance, compiled), abort);
  return {};
};
