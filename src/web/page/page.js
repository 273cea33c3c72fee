// Binds the page to its rules: every input event goes to the C API, which reads and writes the
// controls itself. Nothing here names an input or writes a text.
function varnholtStart() {
  // The page shows its controls from now on, with FormCreate's choices made within this task.
  document.documentElement.setAttribute("data-running", "");
  // The fragment goes in as the browser holds it; the C++ side decides whether it names a fighter.
  var fragment = location.hash.slice(1);
  var size = lengthBytesUTF8(fragment) + 1;
  var text = _malloc(size);
  stringToUTF8(fragment, text, size);
  _varnholt_start(text);
  _free(text);

  var form = document.getElementById("Form1");
  ["input", "change"].forEach(function (type) {
    form.addEventListener(type, function (event) {
      if (event.target.getAttribute("data-raises") === type) {
        ccall("varnholt_input_event", null, ["string"], [event.target.id]);
      }
    });
  });

  // Tab goes round: from the last tab stop back to the first, and the other way with Shift.
  form.addEventListener("keydown", function (event) {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    var stops = Array.prototype.filter.call(form.querySelectorAll("input, select"), function (c) {
      return c.tabIndex > 0;
    }).sort(function (a, b) {
      return a.tabIndex - b.tabIndex;
    });
    var from = event.shiftKey ? stops[0] : stops[stops.length - 1];
    var to = event.shiftKey ? stops[stops.length - 1] : stops[0];
    if (document.activeElement === from) {
      event.preventDefault();
      to.focus();
      if (to.type === "text") {
        to.select();
      }
    }
  });

  // The arrow keys move through a group's buttons, checking each, as in the window.
  form.addEventListener("keydown", function (event) {
    var step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
    if (!step || event.target.type !== "radio" || event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    var group = event.target.closest("fieldset").querySelectorAll("input[type=radio]");
    var at = Array.prototype.indexOf.call(group, event.target);
    var next = group[(at + step + group.length) % group.length];
    event.preventDefault();
    next.focus();
    next.click();
  });

  document.documentElement.setAttribute("data-ready", "");
  performance.mark("varnholt-ready");
}

// Writing the address costs the browser a millisecond or more, so it waits for the keys to pause:
// at most one write per 100 ms, always of the latest fighter and plan. A page shown where history
// cannot be written (a sandboxed frame) simply keeps its address.
Module.varnholtWriteAddress = function () {
  var parts = [Module.varnholtFighterPart, Module.varnholtPlanPart].filter(Boolean);
  Module.varnholtFragment = "#" + parts.join("&");
  if (Module.varnholtFragmentTimer) {
    return;
  }
  Module.varnholtFragmentTimer = setTimeout(function () {
    Module.varnholtFragmentTimer = 0;
    try {
      history.replaceState(history.state, "", Module.varnholtFragment);
    } catch (error) {
    }
  }, 100);
};

// Compiled at once, the WebAssembly is ready before this line runs; otherwise it will be soon.
if (Module.varnholtSearchWorker) {
  // The plan's search worker, made from this same script, has no window to start.
} else if (runtimeInitialized) {
  varnholtStart();
} else {
  Module["onRuntimeInitialized"] = varnholtStart;
}
