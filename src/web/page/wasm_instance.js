// The WebAssembly comes with the page as base64 in a data block of its own, which the browser
// neither parses as script nor copies into the plan's search worker. The page decodes it with the
// browser's own decoder where there is one (a loop over the characters costs a phone several
// milliseconds of its start-up) and compiles it at once, so that the window starts within the
// page's first task. The worker, made from this same script, is sent the compiled module.
/* exported compiledWasm */
let compiledWasm = null;

Module.instantiateWasm = (imports, receiveInstance) => {
  const start = (module) => {
    compiledWasm = module;
    receiveInstance(new WebAssembly.Instance(module, imports), module);
  };
  if (typeof document === "undefined") {
    addEventListener("message", (event) => start(event.data), { once: true });
    return {};
  }
  const text = document.getElementById("varnholt-wasm").textContent;
  const bytes = Uint8Array.fromBase64
    ? Uint8Array.fromBase64(text)
    : Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
  start(new WebAssembly.Module(bytes));
  return {};
};
