// Binds the Plan view: reads its fields by their data-key and hands them to the C API as they
// hold them, and sets what comes back, ready to set: the line, the refusals, the rows, the chart
// and the comparison. The query, every figure, place, bound, sort, front, difference and text come
// from the C++ side.

// The parts stay in this block: the page's one global is the namespace, varnholt.
{
  // Read now: the script is the current one only while it first runs.
  const planScript = varnholt.inWorker ? null : document.currentScript;

  // The search's answers, by the same calls wherever it runs: in the worker or, where the browser
  // refuses one, on the page's own thread. A point's fighter is of the chart its question names.
  varnholt.search = {
    // A fault the C API could not catch (the WebAssembly stopped) is said as a failed answer, so
    // that the plan keeps answering.
    answer(request) {
      try {
        return this.answerOf(request);
      } catch (error) {
        return { errors: [], failed: String(error.message || error), csv: "", fighter: "" };
      }
    },

    answerOf(request) {
      if (request.ask === "plan") {
        const answer = JSON.parse(
          varnholt.call("varnholt_plan", request.fields, request.x, request.y),
        );
        if (answer.chart) {
          const start = _varnholt_plan_points() / Float64Array.BYTES_PER_ELEMENT;
          answer.chart.values = HEAPF64.slice(
            start,
            start + answer.chart.points * answer.chart.stride,
          );
        }
        return answer;
      }
      if (request.ask === "standing") {
        return {
          standing: varnholt.call("varnholt_standing", request.fighter, request.x, request.y),
        };
      }
      if (request.ask === "csv") {
        return { csv: varnholt.call("varnholt_plan_csv", request.fields) };
      }
      const fighter = ccall(
        "varnholt_plan_chart_fighter",
        "string",
        ["string", "string", "string", "number"],
        [request.fields, request.x, request.y, request.index],
      );
      return { fighter };
    },

    // In the worker, once the module the page sent is running: each question answered in turn.
    serve() {
      onmessage = (event) => {
        const answer = this.answer(event.data.request);
        const moved = answer.chart ? [answer.chart.values.buffer] : [];
        postMessage({ id: event.data.id, answer }, moved);
      };
    },

    // Asks the worker, or answers here once a browser refuses it or it fails; each answer goes to
    // its own question's callback.
    asker() {
      let worker = null;
      const asked = new Map();
      let last = 0;
      const answerHere = (id) => {
        const question = asked.get(id);
        asked.delete(id);
        question.done(this.answer(question.request));
      };
      try {
        const source = URL.createObjectURL(
          new Blob([planScript.textContent], { type: "text/javascript" }),
        );
        worker = new Worker(source);
        // Its first message: the module, compiled already.
        worker.postMessage(compiledWasm);
        worker.onmessage = (event) => {
          URL.revokeObjectURL(source);
          const question = asked.get(event.data.id);
          asked.delete(event.data.id);
          question.done(event.data.answer);
        };
        worker.onerror = (event) => {
          event.preventDefault();
          worker.terminate();
          worker = null;
          [...asked.keys()].forEach(answerHere);
        };
      } catch {
        // Refused, or unable to take the module: the page answers, and the worker goes.
        if (worker) {
          worker.terminate();
        }
        worker = null;
      }
      return (request, done) => {
        asked.set(++last, { request, done });
        if (worker) {
          worker.postMessage({ id: last, request });
        } else {
          answerHere(last);
        }
      };
    },
  };

  // The plan's fields: read as they hold them, one line each, and filled from a link.
  const planFields = {
    list: [],

    bind(form) {
      this.list = [...form.querySelectorAll("[data-key]:not(fieldset), fieldset[data-key] input")];
    },

    text() {
      return this.list
        .map((field) =>
          [
            field.type,
            field.closest("[data-key]").getAttribute("data-key"),
            field.getAttribute("data-field") || "",
            field.checked ? "1" : "",
            field.value,
          ].join("\t"),
        )
        .join("\n");
    },

    fill(states) {
      states.forEach((state, i) => {
        const field = this.list[i];
        if (field.type === "checkbox") {
          field.checked = state === "1";
        } else {
          field.value = state;
        }
      });
    },

    showRefusals(form, errors) {
      form.querySelectorAll(".plan-error").forEach((slot) => (slot.textContent = ""));
      form.querySelectorAll("[aria-invalid]").forEach((f) => f.removeAttribute("aria-invalid"));
      for (const error of errors) {
        const slot = document.getElementById(`plan-error-${error.key}`);
        if (slot) {
          slot.textContent = error.message;
        }
        error.fields.forEach((i) => this.list[i].setAttribute("aria-invalid", "true"));
      }
    },
  };

  // The rows found, rewritten in place: cells set where they changed, rows added or taken away at
  // the end; a long list comes a part at a time, the rest on "more".
  const planTable = {
    rowsAtOnce: 200,
    element: null,
    more: null,
    headings: "",
    undrawn: [],
    columns: [],
    sortedKey: "",

    bind(element, more) {
      this.element = element;
      this.more = more;
    },

    draw(answer) {
      const headings = JSON.stringify([answer.columns, answer.sorted]);
      if (headings !== this.headings) {
        // New columns: every row is drawn afresh.
        this.headings = headings;
        this.columns = answer.columns;
        this.sortedKey = answer.sorted ? answer.sorted.key : "";
        this.drawHead(answer.columns, answer.sorted);
        this.element.tBodies[0].replaceChildren();
      }
      this.undrawn = answer.rows.slice();
      this.drawRows(0);
    },

    drawHead(columns, sorted) {
      const head = this.element.tHead;
      // A heading that had the focus keeps it in the new table.
      const focused = head.contains(document.activeElement)
        ? document.activeElement.getAttribute("data-sort")
        : null;
      head.replaceChildren();
      if (!columns.length) {
        return;
      }
      const row = head.insertRow();
      for (const column of columns) {
        const cell = document.createElement("th");
        cell.scope = "col";
        if (column.sortable) {
          const button = document.createElement("button");
          button.type = "button";
          button.textContent = column.heading;
          button.setAttribute("data-sort", column.key);
          cell.appendChild(button);
        } else {
          cell.textContent = column.heading;
        }
        if (sorted && sorted.key === column.key) {
          cell.setAttribute("aria-sort", sorted.order);
        }
        row.appendChild(cell);
      }
      row.appendChild(document.createElement("td"));
      const again = focused && head.querySelector(`[data-sort="${focused}"]`);
      if (again) {
        again.focus();
      }
    },

    // The next part of the rows, from row `from` of the body on.
    drawRows(from) {
      const body = this.element.tBodies[0];
      const part = this.undrawn.splice(0, this.rowsAtOnce);
      part.forEach((row, i) => {
        const tr = body.rows[from + i] || this.addRow(body, row.cells.length);
        if (tr.getAttribute("data-fighter") !== row.fighter) {
          tr.setAttribute("data-fighter", row.fighter);
        }
        row.cells.forEach((text, c) => {
          const cell = tr.cells[c];
          if (cell.textContent !== text) {
            cell.textContent = text;
          }
        });
      });
      if (from === 0) {
        while (body.rows.length > part.length) {
          body.lastElementChild.remove();
        }
      }
      this.more.hidden = !this.undrawn.length;
    },

    // Each cell names its column, so that a narrow screen can show a row as a card, the sorted
    // figure and weight first, each under its heading.
    addRow(body, cells) {
      const tr = body.insertRow();
      for (let c = 0; c < cells; ++c) {
        const cell = tr.insertCell();
        const column = this.columns[c];
        if (column) {
          cell.setAttribute("data-key", column.key);
          cell.setAttribute("data-heading", column.heading);
          cell.classList.toggle("sorted", column.key === this.sortedKey);
          cell.classList.toggle("figure", column.sortable);
        }
      }
      tr.insertCell().appendChild(
        document.getElementById("plan-row-actions").content.cloneNode(true),
      );
      return tr;
    },

    drawMore() {
      this.drawRows(this.element.tBodies[0].rows.length);
    },

    markChosen(fighter) {
      for (const row of this.element.tBodies[0].rows) {
        row.classList.toggle("chosen", row.getAttribute("data-fighter") === fighter);
      }
    },
  };

  // The chart as the search drew it: its markup set when it changes, the points' path once per
  // answer; pointing finds the nearest point by the places the search gave.
  const planChart = {
    reach: 12, // how near, in the screen's pixels, a point must be to be pointed at
    element: null,
    markup: "",
    dots: "",
    frame: "",
    values: new Float64Array(0),
    stride: 1,
    front: [],
    frontAt: -1,

    bind(element) {
      this.element = element;
      // Each point as [x, y, count], made when asked: for a whole Status, tens of thousands.
      Object.defineProperty(element, "varnholtPoints", {
        get: () => {
          const each = [];
          for (let i = 0; i < this.values.length; i += this.stride) {
            each.push([this.values[i], this.values[i + 1], this.values[i + 2]]);
          }
          return each;
        },
      });
    },

    draw(chart) {
      const markup = chart.matched ? chart.markup : "";
      if (markup !== this.markup) {
        this.markup = markup;
        this.dots = "";
        this.element.innerHTML = markup;
        this.front = [...this.element.querySelectorAll(".on-front")];
      }
      this.frontAt = -1;
      const points = this.element.querySelector(".points");
      if (points && chart.dots !== this.dots) {
        this.dots = chart.dots;
        points.setAttribute("d", chart.dots);
      }
      this.frame = chart.matched ? chart.frame : "";
      this.values = chart.matched ? chart.values : new Float64Array(0);
      this.stride = chart.stride;
    },

    mark(fighter) {
      const old = this.element.querySelector(".chosen");
      if (old) {
        old.remove();
      }
      const mark =
        fighter && this.frame ? varnholt.call("varnholt_chart_mark", fighter, this.frame) : "";
      this.element.insertAdjacentHTML("beforeend", mark);
    },

    // The point under the pointer: a point of the front names its fighter, any other is found by
    // its index among the chart's points.
    pointed(event) {
      const target = event.target;
      if (target.hasAttribute("data-fighter")) {
        return this.frontPoint(target);
      }
      const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(
        this.element.getScreenCTM().inverse(),
      );
      let best = -1;
      const reach = this.reach / this.element.getScreenCTM().a;
      let bestDistance = reach * reach;
      for (let i = 0; i < this.values.length; i += this.stride) {
        const distance = (this.values[i + 3] - at.x) ** 2 + (this.values[i + 4] - at.y) ** 2;
        if (distance < bestDistance) {
          best = i;
          bestDistance = distance;
        }
      }
      if (best < 0) {
        return null;
      }
      const values = this.values;
      return {
        index: best / this.stride,
        at: [values[best], values[best + 1]],
        count: values[best + 2],
      };
    },

    frontPoint(point) {
      return {
        fighter: point.getAttribute("data-fighter"),
        at: [Number(point.getAttribute("data-x")), Number(point.getAttribute("data-y"))],
        count: Number(point.getAttribute("data-count")),
      };
    },

    // The arrows walk the front; gives the point reached, or null for another key.
    step(key) {
      const step = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[key];
      if (!step || !this.front.length) {
        return null;
      }
      const next = this.frontAt < 0 ? 0 : this.frontAt + step;
      this.frontAt = Math.max(0, Math.min(this.front.length - 1, next));
      return this.frontPoint(this.front[this.frontAt]);
    },
  };

  // The pinned fighters side by side.
  const planCompare = {
    pinned: [],

    pin(fighter) {
      this.set([...this.pinned, fighter]);
    },

    unpin(fighter) {
      this.set(this.pinned.filter((f) => f !== fighter));
    },

    set(fighters) {
      const data = JSON.parse(varnholt.call("varnholt_compare", fighters.join("\n")));
      const now = data.fighters.map((f) => f.fragment);
      document.getElementById("plan-compare-full").hidden = !data.full;
      if (now.join("\n") === this.pinned.join("\n")) {
        return;
      }
      this.pinned = now;
      this.draw(data);
    },

    draw(data) {
      const table = document.getElementById("plan-compare");
      const head = table.tHead;
      const body = table.tBodies[0];
      head.replaceChildren();
      body.replaceChildren();
      if (!data.fighters.length) {
        return;
      }
      const headings = head.insertRow();
      headings.appendChild(document.createElement("td"));
      const remove = document.getElementById("plan-unpin").content;
      data.fighters.forEach((fighter) => {
        const cell = document.createElement("th");
        cell.scope = "col";
        cell.title = fighter.name;
        cell.textContent = fighter.heading;
        for (const button of [...remove.cloneNode(true).children]) {
          button.setAttribute("data-fighter", fighter.fragment);
          button.setAttribute("aria-label", fighter.labels[button.dataset.action]);
          cell.appendChild(button);
        }
        headings.appendChild(cell);
      });
      for (const row of data.rows) {
        const tr = body.insertRow();
        const name = document.createElement("th");
        name.scope = "row";
        name.textContent = row.name;
        tr.appendChild(name);
        row.cells.forEach((text, i) => {
          const cell = tr.insertCell();
          cell.textContent = text;
          if (row.differences[i]) {
            const difference = document.createElement("span");
            difference.className = "difference";
            difference.textContent = row.differences[i];
            cell.appendChild(difference);
          }
        });
      }
    },
  };

  // When the bounds leave no fighter: what each rules out, and the nearest fighters, each with
  // the row's buttons.
  const planMisses = {
    draw(misses) {
      const part = document.getElementById("plan-misses");
      part.hidden = !misses || !misses.lines.length;
      if (part.hidden) {
        return;
      }
      const tolls = misses.tolls.length;
      document.getElementById("plan-tolls-heading").textContent = misses.lines[0];
      document.getElementById("plan-tolls").replaceChildren(
        ...misses.tolls.map((toll, i) => {
          const item = document.createElement(toll.most ? "strong" : "span");
          item.textContent = misses.lines[1 + i];
          const li = document.createElement("li");
          li.appendChild(item);
          return li;
        }),
      );
      document.getElementById("plan-nearest-heading").textContent = misses.lines[tolls + 1];
      const actions = document.getElementById("plan-row-actions").content;
      document.getElementById("plan-nearest").replaceChildren(
        ...misses.nearest.map((near, i) => {
          const li = document.createElement("li");
          li.setAttribute("data-fighter", near.fighter);
          const words = document.createElement("span");
          words.textContent = misses.lines[tolls + 2 + i];
          li.append(words, actions.cloneNode(true));
          return li;
        }),
      );
    },
  };

  // The kept fighters: the C API holds the list and answers each change; the browser's storage,
  // under the page's own key, holds it between visits. A stored value the list cannot read is
  // never overwritten.
  const planKept = {
    key: "",
    storable: false,
    fighters: [],

    start() {
      this.name = document.getElementById("kept-name");
      this.note = document.getElementById("kept-note");
      this.list = document.getElementById("kept-list");
      this.key = varnholt.call("varnholt_kept_key");
      let stored = "";
      try {
        stored = localStorage.getItem(this.key) || "";
        this.storable = true;
      } catch {
        this.storable = false;
      }
      this.load(stored);
      // Another tab of the page that keeps a fighter writes the list: this one reads it again,
      // so that its next change keeps what the other kept.
      addEventListener("storage", (event) => {
        if (event.key === this.key && this.storable) {
          this.load(event.newValue || "");
        }
      });
    },

    load(stored) {
      const answer = this.withBytes(new TextEncoder().encode(stored), "varnholt_kept_load");
      this.storable = this.storable && answer.readable;
      this.draw(answer);
    },

    // Bytes of any length and content for the C API, on the heap, with their length.
    withBytes(bytes, call) {
      const pointer = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, pointer);
      try {
        return JSON.parse(ccall(call, "string", ["number", "number"], [pointer, bytes.length]));
      } finally {
        _free(pointer);
      }
    },

    changed(answer) {
      if (answer.changed && this.storable) {
        try {
          localStorage.setItem(this.key, answer.stored);
        } catch {
          answer.message = varnholt.call("varnholt_kept_unsaved");
        }
      }
      this.draw(answer);
    },

    draw(answer) {
      this.note.textContent = answer.message;
      this.fighters = answer.fighters;
      const entry = document.getElementById("kept-entry").content;
      this.list.replaceChildren(
        ...answer.fighters.map((fighter, i) => {
          const li = entry.cloneNode(true).firstElementChild;
          li.setAttribute("data-at", String(i));
          li.setAttribute("data-fighter", fighter.fragment);
          const name = li.querySelector("input");
          name.value = fighter.name;
          li.querySelector(".kept-fighter").textContent = fighter.fighter;
          for (const button of li.querySelectorAll("button")) {
            button.setAttribute("aria-label", fighter.labels[button.dataset.action]);
          }
          return li;
        }),
      );
    },

    keep(fragment) {
      this.changed(JSON.parse(varnholt.call("varnholt_kept_keep", this.name.value, fragment)));
    },

    at(target) {
      return Number(target.closest("li[data-at]").getAttribute("data-at"));
    },

    rename(input) {
      const answer = ccall(
        "varnholt_kept_rename",
        "string",
        ["number", "string"],
        [this.at(input), input.value],
      );
      this.changed(JSON.parse(answer));
    },

    remove(button) {
      this.changed(
        JSON.parse(ccall("varnholt_kept_remove", "string", ["number"], [this.at(button)])),
      );
    },

    // No more than one byte past the largest list is read: the C API refuses it as too large.
    import(file) {
      const largest = ccall("varnholt_kept_largest", "number", [], []);
      file
        .slice(0, largest + 1)
        .arrayBuffer()
        .then((bytes) =>
          this.changed(this.withBytes(new Uint8Array(bytes), "varnholt_kept_import")),
        );
    },

    exported() {
      varnholt.plan.save(
        varnholt.call("varnholt_kept_export", location.href),
        "text/plain",
        "varnholt-kept-fighters.txt",
      );
    },
  };

  varnholt.plan = {
    // The search waits this long for the keys of a field to pause, so that a value typed at once is
    // asked for once; the window's keys wait longer: a typist there looks at the window, and each
    // answer drawn meanwhile would cost the window's keys their time.
    keyPause: 16,
    windowPause: 300,

    ask: null,
    timer: 0,
    // One question at a time; the fields and axes last answered (drawn, or refused); the fields
    // drawn, and the fields and axes of their chart, whose points the search names.
    asking: false,
    answered: null,
    drawnQuery: null,
    charted: null,
    chosen: "",
    // Status follows the window's entry until the user types into the plan's own.
    statusFollows: true,
    // The plan joins the address once the user has changed it, or when a link brought one.
    inAddress: false,
    pointing: 0,

    start() {
      this.element = document.getElementById("plan");
      this.form = document.getElementById("planform");
      this.status = document.getElementById("plan-status");
      this.windowStatus = document.getElementById("txtaps");
      this.line = document.getElementById("plan-line");
      this.across = document.getElementById("plan-x");
      this.up = document.getElementById("plan-y");
      this.note = document.getElementById("plan-chart-note");
      this.message = document.getElementById("plan-message");
      planFields.bind(this.form);
      planTable.bind(document.getElementById("plan-results"), document.getElementById("plan-more"));
      planChart.bind(document.getElementById("plan-chart"));
      this.ask = varnholt.search.asker();
      planKept.start();
      this.listen();
      // A shared link may carry a plan; otherwise Status starts as the window's.
      this.status.value = this.windowStatus.value;
      const shared = varnholt.withText(location.hash.slice(1), (fragment) =>
        ccall(
          "varnholt_plan_fields",
          "string",
          ["number", "string"],
          [fragment, planFields.text()],
        ),
      );
      if (shared) {
        this.statusFollows = false;
        this.inAddress = true;
        planFields.fill(JSON.parse(shared));
      } else {
        this.message.textContent = varnholt.withText(location.hash.slice(1), (fragment) =>
          ccall("varnholt_plan_link_note", "string", ["number"], [fragment]),
        );
      }
      this.schedule(this.keyPause);
    },

    listen() {
      this.form.addEventListener("submit", (event) => event.preventDefault());
      const changed = (event) => {
        if (event.target === this.status) {
          this.statusFollows = false;
        }
        this.inAddress = true;
        this.schedule(this.keyPause);
      };
      this.form.addEventListener("input", changed);
      this.form.addEventListener("change", changed);
      this.windowStatus.addEventListener("input", () => {
        if (this.statusFollows && this.status.value !== this.windowStatus.value) {
          this.status.value = this.windowStatus.value;
          this.schedule(this.windowPause);
        }
      });
      for (const select of [this.across, this.up]) {
        select.addEventListener("change", () => this.runNow());
      }
      document
        .getElementById("plan-results")
        .addEventListener("click", (event) => this.onResults(event));
      document.getElementById("plan-more").addEventListener("click", () => {
        planTable.drawMore();
        planTable.markChosen(this.chosen);
      });
      document.getElementById("plan-csv").addEventListener("click", () => this.downloadCsv());
      document.getElementById("plan-pin-window").addEventListener("click", () => {
        planCompare.pin(varnholt.call("varnholt_shown_fighter"));
      });
      document.getElementById("plan-compare").addEventListener("click", (event) => {
        const fighter = event.target.getAttribute("data-fighter");
        if (event.target.getAttribute("data-action") === "unpin" && fighter) {
          planCompare.unpin(fighter);
        } else if (event.target.getAttribute("data-action") === "keep" && fighter) {
          planKept.keep(fighter);
        }
      });
      document.getElementById("plan-misses").addEventListener("click", (event) => {
        const item = event.target.closest("li[data-fighter]");
        if (item && event.target.closest("button")) {
          this.act(event.target.getAttribute("data-action"), item.getAttribute("data-fighter"));
        }
      });
      // The skip from the fields to the results: the line that leads them takes the focus.
      document.getElementById("plan-skip").addEventListener("click", () => this.line.focus());
      this.listenKept();
      const chart = planChart.element;
      chart.addEventListener("pointermove", (event) => {
        const found = planChart.pointed(event);
        if (found) {
          this.withFighter(found, () => {});
        }
      });
      chart.addEventListener("click", (event) => {
        const found = planChart.pointed(event);
        if (found) {
          this.withFighter(found, (fighter) => this.show(fighter));
        }
      });
      chart.addEventListener("keydown", (event) => this.onChartKey(event));
      document.addEventListener("keydown", (event) => this.onF6(event));
    },

    // One handler for the results: a heading sorts by its figure, in that figure's own order
    // (ratings highest first); Pin pins a row's fighter, anything else in a row shows it.
    onResults(event) {
      const target = event.target.closest("button, tr");
      if (!target || !planTable.element.contains(target)) {
        return;
      }
      const sort = target.getAttribute("data-sort");
      if (sort) {
        document.getElementById("plan-sort").value = sort;
        this.inAddress = true;
        this.runNow();
        return;
      }
      const row = event.target.closest("tr[data-fighter]");
      if (!row) {
        return;
      }
      this.act(event.target.getAttribute("data-action"), row.getAttribute("data-fighter"));
    },

    // A fighter's button: Pin pins, Keep keeps, anything else shows it.
    act(action, fighter) {
      if (action === "pin") {
        this.pin(fighter);
      } else if (action === "keep") {
        planKept.keep(fighter);
      } else {
        this.show(fighter);
      }
    },

    listenKept() {
      document
        .getElementById("kept-window")
        .addEventListener("click", () => planKept.keep(varnholt.call("varnholt_shown_fighter")));
      document.getElementById("kept-export").addEventListener("click", () => planKept.exported());
      const file = document.getElementById("kept-import");
      file.addEventListener("change", () => {
        if (file.files.length) {
          planKept.import(file.files[0]);
        }
        file.value = "";
      });
      planKept.list.addEventListener("change", (event) => {
        if (event.target.getAttribute("data-action") === "rename") {
          planKept.rename(event.target);
        }
      });
      planKept.list.addEventListener("click", (event) => {
        const action = event.target.getAttribute("data-action");
        const item = event.target.closest("li[data-fighter]");
        if (action === "remove") {
          planKept.remove(event.target);
        } else if (item && (action === "open" || action === "pin")) {
          this.act(action, item.getAttribute("data-fighter"));
        }
      });
    },

    // Says why the window cannot take a fighter, if it cannot; the message goes with the next
    // fighter it takes.
    refused(fighter) {
      this.message.textContent = varnholt.call("varnholt_window_refusal", fighter);
      return this.message.textContent !== "";
    },

    pin(fighter) {
      if (!this.refused(fighter)) {
        planCompare.pin(fighter);
      }
    },

    onChartKey(event) {
      const reached = planChart.step(event.key);
      if (reached) {
        event.preventDefault();
        this.name(reached.fighter, reached);
      } else if (event.key === "Enter" && planChart.frontAt >= 0) {
        event.preventDefault();
        this.show(planChart.frontPoint(planChart.front[planChart.frontAt]).fighter);
      }
    },

    // F6 moves between the window and the plan, as between a program's panes.
    onF6(event) {
      if (event.key !== "F6") {
        return;
      }
      event.preventDefault();
      const to = this.element.contains(document.activeElement) ? this.windowStatus : this.status;
      to.focus();
      to.select();
    },

    show(fighter) {
      if (this.refused(fighter)) {
        return;
      }
      if (ccall("varnholt_show_fighter", "number", ["string"], [fighter])) {
        this.chosen = fighter;
        this.markChosen();
        this.bringWindow();
      }
    },

    // A window scrolled out of sight comes back into view, with the focus in it.
    bringWindow() {
      const box = this.windowStatus.getBoundingClientRect();
      if (box.bottom < 0 || box.top > innerHeight) {
        document.getElementById("Form1").scrollIntoView({ block: "start" });
        this.windowStatus.focus({ preventScroll: true });
      }
    },

    markChosen() {
      planTable.markChosen(this.chosen);
      planChart.mark(this.chosen);
    },

    name(fighter, found) {
      const [x, y] = found.at;
      this.note.textContent = ccall(
        "varnholt_point_note",
        "string",
        ["string", "number", "number", "number"],
        [fighter, x, y, found.count],
      );
    },

    // The pointed fighter, from the search that drew the chart; only the latest pointing is named.
    withFighter(found, done) {
      const mine = ++this.pointing;
      const named = (fighter) => {
        if (mine === this.pointing) {
          this.name(fighter, found);
        }
        done(fighter);
      };
      if (found.fighter) {
        named(found.fighter);
        return;
      }
      const [fields, x, y] = this.charted;
      this.ask({ ask: "point", fields, x, y, index: found.index }, (answer) =>
        named(answer.fighter),
      );
    },

    downloadCsv() {
      const fields = this.drawnQuery === null ? planFields.text() : this.drawnQuery;
      this.ask({ ask: "csv", fields }, (answer) =>
        this.save(answer.csv, "text/csv", "varnholt-plan.csv"),
      );
    },

    save(text, type, name) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([text], { type }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    },

    // Draws an answer: the rows and the chart. A refused value is shown by its field and leaves
    // everything else as it was.
    draw(request, answer) {
      planFields.showRefusals(this.form, answer.errors);
      if (answer.failed) {
        this.line.textContent = answer.failed;
        return;
      }
      if (answer.errors.length) {
        return;
      }
      this.drawnQuery = request.fields;
      this.charted = [request.fields, request.x, request.y];
      this.line.textContent = answer.line;
      planTable.draw(answer);
      planMisses.draw(answer.misses);
      planChart.draw(answer.chart);
      this.markChosen();
      if (this.inAddress) {
        varnholt.address.plan = answer.link;
        varnholt.address.write();
      }
      this.element.setAttribute("data-query", answer.query);
    },

    // Asks for the fields and axes as they are, unless those were answered last. An answer to
    // fields that have changed since is dropped, and the latest are asked for in turn.
    run() {
      this.timer = 0;
      if (this.asking) {
        return;
      }
      const request = {
        ask: "plan",
        fields: planFields.text(),
        x: this.across.value,
        y: this.up.value,
      };
      const key = [request.fields, request.x, request.y].join("\n");
      if (key === this.answered) {
        this.element.removeAttribute("data-pending");
        return;
      }
      this.element.setAttribute("data-pending", "");
      this.asking = true;
      this.ask(request, (answer) => {
        this.asking = false;
        if (key === [planFields.text(), this.across.value, this.up.value].join("\n")) {
          this.answered = key;
          this.draw(request, answer);
        }
        if (!this.timer) {
          this.run();
        }
      });
    },

    runNow() {
      clearTimeout(this.timer);
      this.run();
    },

    schedule(wait) {
      clearTimeout(this.timer);
      this.element.setAttribute("data-pending", "");
      this.timer = setTimeout(() => this.run(), wait);
    },
  };

  if (varnholt.inWorker) {
    Module.onRuntimeInitialized = () => varnholt.search.serve();
  } else if (runtimeInitialized) {
    varnholt.plan.start();
  } else {
    const startWindow = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = () => {
      startWindow();
      varnholt.plan.start();
    };
  }
}
