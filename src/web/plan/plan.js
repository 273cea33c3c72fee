// Binds the Plan view: composes the query from its fields as typed, hands it to the C API and
// draws what comes back (the line, the errors, the rows, the chart's points and the comparison).
// Every figure, bound, sort, front, difference and text comes from the C++ side.

// The search runs in a worker made from this same script, so that no key waits for it. Read now:
// the script is the current one only while it first runs.
var varnholtScript = Module.varnholtSearchWorker ? null : document.currentScript;
var varnholtCharted = null;

// A chart's box of 320 × 220, with room for the axes' numbers; higher figures up.
var varnholtBox = { left: 34, right: 312, top: 8, bottom: 196 };
function varnholtPlace(data) {
  var box = varnholtBox;
  function scale(value, range, from, to) {
    return (range.most === range.least ? (from + to) / 2
      : from + (value - range.least) / (range.most - range.least) * (to - from)).toFixed(1);
  }
  return {
    x: function (value) { return scale(value, data.x, box.left, box.right); },
    y: function (value) { return scale(value, data.y, box.bottom, box.top); },
  };
}

// The chart's answer made ready to draw where the search ran, so that the page's thread only
// sets it: the points as numbers (x, y, count for each), their places, and the one path of dots
// that draws them, a dot once however many points share its place.
function varnholtChartDrawing(text) {
  var data = JSON.parse(text);
  var place = varnholtPlace(data);
  var points = new Float64Array(data.points.length * 3);
  var dots = new Float64Array(data.points.length * 2);
  var seen = new Set();
  var path = [];
  data.points.forEach(function (p, i) {
    points.set(p, 3 * i);
    dots[2 * i] = Number(place.x(p[0]));
    dots[2 * i + 1] = Number(place.y(p[1]));
    var dot = "M" + dots[2 * i] + " " + dots[2 * i + 1] + "h0";
    if (!seen.has(dot)) {
      seen.add(dot);
      path.push(dot);
    }
  });
  return { matched: data.matched, x: data.x, y: data.y, front: data.front, points: points,
    dots: dots, path: path.join("") };
}

// The search's answers, by the same calls wherever it runs: in the worker or, where the browser
// refuses one, on the page's own thread. A point's fighter is of the chart its question names.
function varnholtAnswer(request) {
  function call(name, args) {
    return ccall(name, "string", args.map(function () { return "string"; }), args);
  }
  var charting = [request.query, request.x, request.y].join("\n");
  function chart() {
    varnholtCharted = charting;
    return varnholtChartDrawing(call("varnholt_plan_chart", [request.query, request.x, request.y]));
  }
  if (request.ask === "plan") {
    return { plan: call("varnholt_plan", [request.query]), chart: chart() };
  }
  if (request.ask === "chart") {
    return { chart: chart() };
  }
  if (request.ask === "csv") {
    return { csv: call("varnholt_plan_csv", [request.query]) };
  }
  if (varnholtCharted !== charting) {
    varnholtCharted = charting;
    call("varnholt_plan_chart", [request.query, request.x, request.y]);
  }
  return { fighter: ccall("varnholt_plan_chart_fighter", "string", ["number"], [request.index]) };
}

// Asks the worker, or answers here once a browser refuses it or it fails; each answer goes to
// its own question's callback.
function varnholtSearcher() {
  var worker = null;
  var asked = {};
  var last = 0;
  function answerHere(id) {
    var question = asked[id];
    delete asked[id];
    question.done(varnholtAnswer(question.request));
  }
  try {
    var source = URL.createObjectURL(new Blob(["var Module = { varnholtSearchWorker: true };\n",
      varnholtScript.textContent], { type: "text/javascript" }));
    worker = new Worker(source);
    worker.onmessage = function (event) {
      URL.revokeObjectURL(source);
      var question = asked[event.data.id];
      delete asked[event.data.id];
      question.done(event.data.answer);
    };
    worker.onerror = function (event) {
      event.preventDefault();
      worker.terminate();
      worker = null;
      Object.keys(asked).forEach(answerHere);
    };
  } catch (error) {
    worker = null;
  }
  return function (request, done) {
    asked[++last] = { request: request, done: done };
    if (worker) {
      worker.postMessage({ id: last, request: request });
    } else {
      answerHere(last);
    }
  };
}

// In the worker: each question answered in turn. The WebAssembly compiles at once, so the
// runtime is ready before any question arrives.
function varnholtServe() {
  onmessage = function (event) {
    var answer = varnholtAnswer(event.data.request);
    var chart = answer.chart;
    postMessage({ id: event.data.id, answer: answer },
      chart ? [chart.points.buffer, chart.dots.buffer] : []);
  };
}

function varnholtPlan() {
  var plan = document.getElementById("plan");
  var form = document.getElementById("planform");
  var planStatus = document.getElementById("plan-status");
  var windowStatus = document.getElementById("txtaps");
  var line = document.getElementById("plan-line");
  var results = document.getElementById("plan-results");
  var more = document.getElementById("plan-more");
  var rowsAtOnce = 200;
  var undrawn = [];
  var chart = document.getElementById("plan-chart");
  var note = document.getElementById("plan-chart-note");
  var across = document.getElementById("plan-x");
  var up = document.getElementById("plan-y");
  var svg = "http://www.w3.org/2000/svg";
  // Status follows the window's entry until the user types into the plan's own.
  var statusFollows = true;
  var pinned = [];
  var chosen = "";
  var frontPoints = [];
  var frontAt = -1;
  var dots = [];
  var points = [];
  var place = null;
  var columnOf = {};
  var chosenAt = null;
  var timer = 0;
  var ask = varnholtSearcher();
  // One question at a time; what was last answered (drawn, or refused) as query and axes; the
  // query drawn and the axes of its chart, whose points the worker names.
  var asking = false;
  var answered = null;
  var drawnQuery = null;
  var charted = null;
  // The plan joins the address once the user has changed it, or when a link brought one.
  var planInAddress = false;

  function call(name, args) {
    return ccall(name, "string", args.map(function () { return "string"; }), args);
  }

  // "key=value" pairs in the fields' order, each value as typed; a set with nothing ticked is
  // "any", a bound left empty is no bound.
  function query() {
    var pairs = [];
    form.querySelectorAll("[data-key]").forEach(function (field) {
      var key = field.getAttribute("data-key");
      var value;
      if (field.tagName === "FIELDSET") {
        value = Array.prototype.map.call(field.querySelectorAll("input:checked"), function (box) {
          return box.value;
        }).join(",") || "any";
      } else if (field.hasAttribute("data-field")) {
        if (field.value === "") {
          return;
        }
        value = field.getAttribute("data-field") + ":" + field.value;
      } else if (field.value === "" && field.tagName === "SELECT") {
        return;
      } else {
        value = field.value;
      }
      pairs.push(key + "=" + encodeURIComponent(value));
    });
    return pairs.join("&");
  }

  function clear(element) {
    while (element.firstChild) {
      element.removeChild(element.firstChild);
    }
  }

  function showErrors(errors) {
    form.querySelectorAll(".plan-error").forEach(clear);
    form.querySelectorAll("[aria-invalid]").forEach(function (field) {
      field.removeAttribute("aria-invalid");
    });
    errors.forEach(function (error) {
      var slot = document.getElementById("plan-error-" + error.key);
      if (slot) {
        slot.textContent = (slot.textContent ? slot.textContent + " " : "") + error.message;
      }
      form.querySelectorAll('[data-key="' + error.key + '"]').forEach(function (field) {
        if (field.tagName !== "FIELDSET" && (field.value !== "" || !field.hasAttribute("data-field"))) {
          field.setAttribute("aria-invalid", "true");
        }
      });
    });
  }

  // The chosen fighter's mark, at its two figures as its row or point gives them.
  function markChosen() {
    var at = null;
    results.querySelectorAll("tbody tr").forEach(function (row) {
      var isChosen = row.getAttribute("data-fighter") === chosen;
      row.classList.toggle("chosen", isChosen);
      if (isChosen) {
        at = [row.cells[columnOf[across.value]], row.cells[columnOf[up.value]]].map(function (c) {
          return c ? c.textContent : null;
        });
      }
    });
    if (!at || at[0] === null || at[1] === null) {
      at = chosenAt;
    }
    var mark = chart.querySelector(".chosen");
    if (mark) {
      mark.remove();
    }
    if (chosen && at && place) {
      mark = document.createElementNS(svg, "circle");
      mark.setAttribute("class", "chosen");
      mark.setAttribute("cx", place.x(Number(at[0])));
      mark.setAttribute("cy", place.y(Number(at[1])));
      mark.setAttribute("r", "6");
      chart.appendChild(mark);
    }
  }

  function drawTable(result) {
    var head = results.tHead;
    var body = results.tBodies[0];
    // A heading that had the focus keeps it in the new table.
    var focused = head.contains(document.activeElement)
      ? document.activeElement.getAttribute("data-sort") : null;
    clear(head);
    clear(body);
    undrawn = [];
    more.hidden = true;
    if (!result.rows.length) {
      return;
    }
    var headings = head.insertRow();
    columnOf = {};
    result.columns.forEach(function (column, i) {
      columnOf[column.key] = i;
      var cell = document.createElement("th");
      cell.scope = "col";
      if (column.sortable) {
        var button = document.createElement("button");
        button.type = "button";
        button.textContent = column.heading;
        button.setAttribute("data-sort", column.key);
        cell.appendChild(button);
      } else {
        cell.textContent = column.heading;
      }
      // The search says which way it sorted when it can; else the field's own order, "other".
      var sortField = document.getElementById("plan-sort").value;
      if (result.sorted && result.sorted.key === column.key) {
        cell.setAttribute("aria-sort", result.sorted.order);
      } else if (!result.sorted && sortField === column.key) {
        cell.setAttribute("aria-sort", "other");
      }
      headings.appendChild(cell);
    });
    headings.appendChild(document.createElement("td"));
    var again = focused && head.querySelector('[data-sort="' + focused + '"]');
    if (again) {
      again.focus();
    }
    undrawn = result.rows.slice();
    drawMoreRows();
  }

  // The next part of the rows found; the rest wait for "more".
  function drawMoreRows() {
    var actions = document.getElementById("plan-row-actions").content;
    var body = results.tBodies[0];
    undrawn.splice(0, rowsAtOnce).forEach(function (row) {
      var tr = body.insertRow();
      tr.setAttribute("data-fighter", row.fighter);
      row.cells.forEach(function (text) {
        tr.insertCell().textContent = text;
      });
      tr.insertCell().appendChild(actions.cloneNode(true));
    });
    more.hidden = !undrawn.length;
  }

  // Each point as [x, y, count], made when asked: for a whole Status, tens of thousands.
  Object.defineProperty(chart, "varnholtPoints", { get: function () {
    var each = [];
    for (var i = 0; i < points.length; i += 3) {
      each.push([points[i], points[i + 1], points[i + 2]]);
    }
    return each;
  } });

  function drawChart(data) {
    clear(chart);
    place = null;
    frontPoints = [];
    frontAt = -1;
    dots = [];
    points = [];
    if (!data.matched) {
      return;
    }
    var left = varnholtBox.left, right = varnholtBox.right;
    var top = varnholtBox.top, bottom = varnholtBox.bottom;
    place = varnholtPlace(data);
    var x = place.x;
    var y = place.y;
    function add(name, attributes, text) {
      var element = document.createElementNS(svg, name);
      Object.keys(attributes).forEach(function (key) {
        element.setAttribute(key, attributes[key]);
      });
      if (text !== undefined) {
        element.textContent = text;
      }
      chart.appendChild(element);
      return element;
    }
    add("path", { class: "axis", d: "M" + left + " " + top + "V" + bottom + "H" + right });
    add("text", { x: left, y: 212, "text-anchor": "middle" }, data.x.least);
    add("text", { x: right, y: 212, "text-anchor": "end" }, data.x.most);
    add("text", { x: left - 3, y: bottom, "text-anchor": "end" }, data.y.least);
    add("text", { x: left - 3, y: top + 8, "text-anchor": "end" }, data.y.most);
    add("text", { x: (left + right) / 2, y: 212, "text-anchor": "middle" }, across.value);
    add("text", { x: 2, y: (top + bottom) / 2, transform: "rotate(-90 8 " + (top + bottom) / 2 + ")" },
      up.value);
    // Thousands of points draw fastest as one path of dots; pointing finds the nearest.
    dots = data.dots;
    points = data.points;
    add("path", { class: "points", d: data.path });
    add("path", { class: "front", d: data.front.map(function (p, i) {
      return (i ? "L" : "M") + x(p[0]) + " " + y(p[1]);
    }).join("") });
    data.front.forEach(function (p) {
      frontPoints.push(add("circle", { class: "on-front", cx: x(p[0]), cy: y(p[1]), r: "3",
        "data-fighter": p[2], "data-x": p[0], "data-y": p[1] }));
    });
  }

  // Draws an answer: the rows and the chart, or the chart alone for new axes. A refused value is
  // shown by its field and leaves everything else as it was.
  function draw(q, x, y, answer) {
    if (answer.plan) {
      var result = JSON.parse(answer.plan);
      showErrors(result.errors);
      if (result.errors.length) {
        return;
      }
      drawnQuery = q;
      line.textContent = result.line
        + (result.rows.length || !result.note ? "" : " " + result.note);
      drawTable(result);
    }
    charted = [x, y];
    drawChart(answer.chart);
    markChosen();
    if (answer.plan && planInAddress) {
      Module.varnholtPlanPart = call("varnholt_plan_link", [q]);
      Module.varnholtWriteAddress();
    }
    plan.setAttribute("data-query", q);
  }

  // Asks for the query and axes as the fields hold them, unless those were answered last. An
  // answer to fields that have changed since is dropped, and the latest are asked for in turn.
  function run() {
    timer = 0;
    if (asking) {
      return;
    }
    var q = query();
    var x = across.value;
    var y = up.value;
    var key = [q, x, y].join("\n");
    if (key === answered) {
      plan.removeAttribute("data-pending");
      return;
    }
    plan.setAttribute("data-pending", "");
    asking = true;
    ask({ ask: q === drawnQuery ? "chart" : "plan", query: q, x: x, y: y }, function (answer) {
      asking = false;
      if (key === [query(), across.value, up.value].join("\n")) {
        answered = key;
        draw(q, x, y, answer);
      }
      if (!timer) {
        run();
      }
    });
  }

  function runNow() {
    clearTimeout(timer);
    run();
  }

  // The search waits for the keys to pause a moment, so that a query typed key by key is asked
  // for once; longer when the keys are the window's, whose Status the plan follows: a typist there
  // looks at the window, and each answer drawn meanwhile would cost the window's keys their time.
  function schedule(wait) {
    if (timer) {
      clearTimeout(timer);
    }
    plan.setAttribute("data-pending", "");
    timer = setTimeout(run, wait || 40);
  }

  function show(fighter, at) {
    if (ccall("varnholt_show_fighter", "number", ["string"], [fighter])) {
      chosen = fighter;
      chosenAt = at || null;
      markChosen();
    }
  }

  function drawCompare() {
    var table = document.getElementById("plan-compare");
    var data = JSON.parse(call("varnholt_compare", [pinned.join("\n")]));
    var head = table.tHead;
    var body = table.tBodies[0];
    clear(head);
    clear(body);
    document.getElementById("plan-compare-full").hidden = true;
    if (!data.fighters.length) {
      return;
    }
    var headings = head.insertRow();
    headings.appendChild(document.createElement("td"));
    var remove = document.getElementById("plan-unpin").content;
    data.fighters.forEach(function (fighter, i) {
      var cell = document.createElement("th");
      cell.scope = "col";
      cell.title = fighter.name;
      cell.textContent = String(i + 1) + " ";
      var button = remove.cloneNode(true).firstElementChild;
      button.setAttribute("data-fighter", fighter.fragment);
      button.setAttribute("aria-label", button.textContent + " " + fighter.name);
      cell.appendChild(button);
      headings.appendChild(cell);
    });
    data.rows.forEach(function (row) {
      var tr = body.insertRow();
      var name = document.createElement("th");
      name.scope = "row";
      name.textContent = row.name;
      tr.appendChild(name);
      row.cells.forEach(function (text, i) {
        var cell = tr.insertCell();
        cell.textContent = text;
        if (row.differences[i]) {
          var difference = document.createElement("span");
          difference.className = "difference";
          difference.textContent = row.differences[i];
          cell.appendChild(difference);
        }
      });
    });
  }

  function pin(fighter) {
    if (!fighter || pinned.indexOf(fighter) >= 0) {
      return;
    }
    if (pinned.length === 4) {
      document.getElementById("plan-compare-full").hidden = false;
      return;
    }
    pinned.push(fighter);
    drawCompare();
  }

  form.addEventListener("submit", function (event) {
    event.preventDefault();
  });
  function changed(event) {
    if (event.target === planStatus) {
      statusFollows = false;
    }
    planInAddress = true;
    schedule();
  }
  form.addEventListener("input", changed);
  form.addEventListener("change", changed);
  windowStatus.addEventListener("input", function () {
    if (statusFollows && planStatus.value !== windowStatus.value) {
      planStatus.value = windowStatus.value;
      schedule(300);
    }
  });
  [across, up].forEach(function (select) {
    select.addEventListener("change", runNow);
  });

  // A heading sorts by its figure, in that figure's own order (ratings highest first).
  results.addEventListener("click", function (event) {
    var target = event.target.closest("button, tr");
    if (!target || !results.contains(target)) {
      return;
    }
    var sort = target.getAttribute("data-sort");
    if (sort) {
      document.getElementById("plan-sort").value = sort;
      planInAddress = true;
      runNow();
      return;
    }
    var row = event.target.closest("tr[data-fighter]");
    if (!row) {
      return;
    }
    if (event.target.getAttribute("data-action") === "pin") {
      pin(row.getAttribute("data-fighter"));
    } else {
      show(row.getAttribute("data-fighter"));
    }
  });

  more.addEventListener("click", function () {
    drawMoreRows();
    markChosen();
  });

  document.getElementById("plan-csv").addEventListener("click", function () {
    var q = drawnQuery === null ? query() : drawnQuery;
    ask({ ask: "csv", query: q }, function (answer) {
      download(answer.csv);
    });
  });
  function download(bytes) {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/csv" }));
    link.download = "varnholt-plan.csv";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  document.getElementById("plan-pin-window").addEventListener("click", function () {
    pin(call("varnholt_shown_fighter", []));
  });
  document.getElementById("plan-compare").addEventListener("click", function (event) {
    var fighter = event.target.getAttribute("data-fighter");
    if (event.target.getAttribute("data-action") === "unpin" && fighter) {
      pinned.splice(pinned.indexOf(fighter), 1);
      drawCompare();
    }
  });

  // The chart: pointing names a fighter, choosing shows it; the keys walk the front.
  function nameFighter(fighter, at, count) {
    note.textContent = at[0] + ", " + at[1] + ": " + call("varnholt_fighter_name", [fighter])
      + (count > 1 ? " (" + count + ")" : "");
  }
  function name(point) {
    nameFighter(point.getAttribute("data-fighter"),
      [point.getAttribute("data-x"), point.getAttribute("data-y")], 1);
  }
  // The point nearest the pointer, within a few pixels: a point of the front names its fighter,
  // any other is found by its place in the chart.
  function pointed(event) {
    var target = event.target;
    if (target.hasAttribute("data-fighter")) {
      return { fighter: target.getAttribute("data-fighter"),
        at: [target.getAttribute("data-x"), target.getAttribute("data-y")], count: 1 };
    }
    var box = chart.getBoundingClientRect();
    var scale = 320 / box.width;
    var px = (event.clientX - box.left) * scale;
    var py = (event.clientY - box.top) * scale;
    var best = -1, bestDistance = 36;
    for (var i = 0; i < dots.length; i += 2) {
      var distance = (dots[i] - px) * (dots[i] - px) + (dots[i + 1] - py) * (dots[i + 1] - py);
      if (distance < bestDistance) {
        best = i / 2;
        bestDistance = distance;
      }
    }
    if (best < 0) {
      return null;
    }
    var at = 3 * best;
    return { index: best, at: [points[at], points[at + 1]], count: points[at + 2] };
  }
  // The pointed fighter, from the search that drew the chart; only the latest pointing is named.
  var pointing = 0;
  function withFighter(found, done) {
    var mine = ++pointing;
    function named(fighter) {
      if (mine === pointing) {
        nameFighter(fighter, found.at, found.count);
      }
      done(fighter);
    }
    if (found.fighter) {
      named(found.fighter);
    } else {
      ask({ ask: "point", query: drawnQuery, x: charted[0], y: charted[1], index: found.index },
        function (answer) { named(answer.fighter); });
    }
  }
  chart.addEventListener("pointermove", function (event) {
    var found = pointed(event);
    if (found) {
      withFighter(found, function () {});
    }
  });
  chart.addEventListener("click", function (event) {
    var found = pointed(event);
    if (found) {
      withFighter(found, function (fighter) {
        show(fighter, found.at);
      });
    }
  });
  chart.addEventListener("keydown", function (event) {
    var step = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key];
    if (step && frontPoints.length) {
      event.preventDefault();
      frontAt = Math.max(0, Math.min(frontPoints.length - 1, frontAt < 0 ? 0 : frontAt + step));
      name(frontPoints[frontAt]);
    } else if (event.key === "Enter" && frontAt >= 0) {
      event.preventDefault();
      show(frontPoints[frontAt].getAttribute("data-fighter"),
        [frontPoints[frontAt].getAttribute("data-x"), frontPoints[frontAt].getAttribute("data-y")]);
    }
  });

  // F6 moves between the window and the plan, as between a program's panes.
  document.addEventListener("keydown", function (event) {
    if (event.key !== "F6") {
      return;
    }
    event.preventDefault();
    if (plan.contains(document.activeElement)) {
      windowStatus.focus();
      windowStatus.select();
    } else {
      planStatus.focus();
      planStatus.select();
    }
  });

  // A shared link may carry a plan; otherwise Status starts as the window's.
  var shared = call("varnholt_plan_from_fragment", [location.hash.slice(1)]);
  planStatus.value = windowStatus.value;
  if (shared) {
    statusFollows = false;
    planInAddress = true;
    Module.varnholtFillPlan(shared);
  }
  schedule();
}

// Fills the plan's fields from a query as the link holds it: each value goes to its field as
// text, as if typed or ticked; the search reads and checks them.
Module.varnholtFillPlan = function (q) {
  var form = document.getElementById("planform");
  form.querySelectorAll("[data-key]").forEach(function (field) {
    if (field.tagName === "FIELDSET") {
      field.querySelectorAll("input").forEach(function (box) { box.checked = false; });
    } else if (field.hasAttribute("data-field")) {
      field.value = "";
    }
  });
  q.split("&").forEach(function (pair) {
    var at = pair.indexOf("=");
    var key = pair.slice(0, at);
    var value = decodeURIComponent(pair.slice(at + 1));
    var bound = value.indexOf(":");
    form.querySelectorAll('[data-key="' + key + '"]').forEach(function (field) {
      if (field.tagName === "FIELDSET") {
        value.split(",").forEach(function (item) {
          var box = field.querySelector('input[value="' + CSS.escape(item) + '"]');
          if (box) {
            box.checked = true;
          }
        });
      } else if (field.hasAttribute("data-field")) {
        if (field.getAttribute("data-field") === value.slice(0, bound)) {
          field.value = value.slice(bound + 1);
        }
      } else {
        field.value = value;
      }
    });
  });
};

if (Module.varnholtSearchWorker) {
  varnholtServe();
} else if (runtimeInitialized) {
  varnholtPlan();
} else {
  var varnholtWindowStart = Module["onRuntimeInitialized"];
  Module["onRuntimeInitialized"] = function () {
    varnholtWindowStart();
    varnholtPlan();
  };
}
