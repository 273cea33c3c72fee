// ESLint's recommended rules for the page's own scripts. They run inside the emscripten runtime's
// script, beside its functions and the C API it exports.
import js from "@eslint/js";
import globals from "globals";

const runtime = {
  Module: "writable",
  ccall: "readonly",
  UTF8ToString: "readonly",
  lengthBytesUTF8: "readonly",
  stringToUTF8: "readonly",
  HEAPF64: "readonly",
  HEAPU8: "readonly",
  runtimeInitialized: "readonly",
  _malloc: "readonly",
  _free: "readonly",
  _varnholt_start: "readonly",
  _varnholt_plan_points: "readonly",
};

export default [
  js.configs.recommended,
  {
    files: ["src/web/**/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "script",
      globals: { ...globals.browser, ...globals.worker, ...runtime },
    },
    rules: { "no-var": "error", "prefer-const": "error" },
  },
  // The window's binding sets up the namespace that the plan's and the advice's bindings extend.
  {
    files: ["src/web/plan/*.js", "src/web/advice/*.js"],
    languageOptions: { globals: { varnholt: "readonly", compiledWasm: "readonly" } },
  },
];
