// Binds the page to its rules: every input event goes to the C API, which reads and writes the
// controls itself. Nothing here names an input or writes a text.

// The page's one namespace: the window's controls by their place in the layout table, the address,
// and the calls into the C API that both views share.
const varnholt = {
  controls: [],
  // In the plan's search worker, made from this same script, there is no window to start.
  inWorker: typeof document === "undefined",

  // A text of any length for the C API, on the heap rather than the stack; a link may be long.
  withText(text, use) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    try {
      return use(pointer);
    } finally {
      _free(pointer);
    }
  },

  // Runs a part's start once the WebAssembly is ready, after the parts before it; a part's start
  // never runs in the plan's search worker.
  whenReady(start) {
    if (this.inWorker) {
      return;
    }
    if (runtimeInitialized) {
      start();
      return;
    }
    const before = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = () => {
      if (before) {
        before();
      }
      start();
    };
  },

  // A C API function of texts that answers a text.
  call(name, ...texts) {
    return ccall(
      name,
      "string",
      texts.map(() => "string"),
      texts,
    );
  },
};

// Writing the address costs the browser a millisecond or more, so it waits for the keys to pause:
// at most one write per 100 ms, always of the latest fighter and plan. A page shown where history
// cannot be written (a sandboxed frame) simply keeps its address.
varnholt.address = {
  fighter: "",
  plan: "",
  // The sections below the window that are open (advice.js).
  open: "",
  timer: 0,

  write() {
    if (this.timer) {
      return;
    }
    this.timer = setTimeout(() => {
      this.timer = 0;
      const fragment = varnholt.call(
        "varnholt_address_fragment",
        this.fighter,
        this.plan,
        this.open,
      );
      try {
        history.replaceState(history.state, "", fragment);
      } catch {
        // The address stays as it was.
      }
    }, 100);
  },
};

varnholt.page = {
  form: null,

  start() {
    // The page shows its controls from now on, with FormCreate's choices made within this task.
    document.documentElement.setAttribute("data-running", "");
    // The fragment goes in as the browser holds it; the C++ side decides whether it names a
    // fighter.
    varnholt.withText(location.hash.slice(1), (fragment) => _varnholt_start(fragment));
    this.form = document.getElementById("Form1");
    for (const type of ["input", "change"]) {
      this.form.addEventListener(type, (event) => this.raise(type, event));
    }
    this.form.addEventListener("keydown", (event) => this.tabAround(event));
    this.form.addEventListener("keydown", (event) => this.arrowThroughGroup(event));
    document.documentElement.setAttribute("data-ready", "");
    performance.mark("varnholt-ready");
  },

  raise(type, event) {
    if (event.target.getAttribute("data-raises") === type) {
      ccall("varnholt_input_event", null, ["string"], [event.target.id]);
    }
  },

  // Tab goes round: from the last tab stop back to the first, and the other way with Shift.
  tabAround(event) {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    const stops = [...this.form.querySelectorAll("input, select")]
      .filter((control) => control.tabIndex > 0)
      .sort((a, b) => a.tabIndex - b.tabIndex);
    const from = event.shiftKey ? stops[0] : stops.at(-1);
    const to = event.shiftKey ? stops.at(-1) : stops[0];
    if (document.activeElement === from) {
      event.preventDefault();
      to.focus();
      if (to.type === "text") {
        to.select();
      }
    }
  },

  // The arrow keys move through a group's buttons, checking each, as in the window.
  arrowThroughGroup(event) {
    const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
    if (!step || event.target.type !== "radio" || event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    const group = [...event.target.closest("fieldset").querySelectorAll("input[type=radio]")];
    const at = group.indexOf(event.target);
    const next = group[(at + step + group.length) % group.length];
    event.preventDefault();
    next.focus();
    next.click();
  },
};

// Compiled at once, the WebAssembly is ready before this line runs; otherwise it will be soon. In
// the search worker, which answers the plan's questions (plan.js), there is no window to start.
varnholt.whenReady(() => varnholt.page.start());
