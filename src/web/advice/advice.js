// Binds the advice below the window: hands the C API the fragment of the window's fighter and sets
// what comes back, ready to set: the what-if line of the choice pointed at, the radio buttons'
// descriptions and the open sections. Every difference, step, figure and text comes from C++.

// The parts stay in this block: the page's one global is the namespace, varnholt.
{
  // A table drawn in place: headings when they change, cells where they changed, so that a button
  // that has the focus keeps it. Its headings are buttons that sort unless `sorted` is undefined;
  // otherwise it is {key, order} of the figure sorted by, its key "" in listing order.
  const adviceTable = {
    draw(table, columns, rows, sorted) {
      const headings = JSON.stringify([columns, sorted]);
      if (table.getAttribute("data-headings") !== headings) {
        table.setAttribute("data-headings", headings);
        this.drawHead(table, columns, sorted);
      }
      const body = table.tBodies[0];
      rows.forEach((row, i) => {
        const tr = body.rows[i] || this.addRow(body, row.cells.length);
        tr.setAttribute("data-fragment", row.fragment);
        tr.classList.toggle("current", Boolean(row.current));
        tr.cells[0].firstElementChild.textContent = row.name;
        row.cells.forEach((text, c) => {
          const cell = tr.cells[c + 1];
          if (cell.textContent !== text) {
            cell.textContent = text;
          }
        });
      });
      while (body.rows.length > rows.length) {
        body.lastElementChild.remove();
      }
    },

    drawHead(table, columns, sorted) {
      const focused = table.tHead.contains(document.activeElement)
        ? document.activeElement.getAttribute("data-sort")
        : null;
      const row = document.createElement("tr");
      for (const column of columns) {
        const cell = document.createElement("th");
        cell.scope = "col";
        if (sorted === undefined) {
          cell.textContent = column.heading;
        } else {
          const button = document.createElement("button");
          button.type = "button";
          button.textContent = column.heading;
          button.setAttribute("data-sort", column.key);
          cell.appendChild(button);
          if (column.key === sorted.key && sorted.key) {
            cell.setAttribute("aria-sort", sorted.order);
          }
        }
        row.appendChild(cell);
      }
      table.tHead.replaceChildren(row);
      const again = focused !== null && table.tHead.querySelector(`[data-sort="${focused}"]`);
      if (again) {
        again.focus();
      }
    },

    addRow(body, cells) {
      const tr = body.insertRow();
      const name = document.createElement("th");
      name.scope = "row";
      const button = document.createElement("button");
      button.type = "button";
      name.appendChild(button);
      tr.appendChild(name);
      for (let c = 0; c < cells; ++c) {
        tr.insertCell();
      }
      return tr;
    },
  };

  // A list of lines, each item rewritten where it changed.
  const adviceLines = {
    draw(list, lines) {
      lines.forEach((line, i) => {
        const item = list.children[i] || list.appendChild(document.createElement("li"));
        if (item.textContent !== line) {
          item.textContent = line;
        }
      });
      while (list.children.length > lines.length) {
        list.lastElementChild.remove();
      }
    },
  };

  // Each section: the C API call that answers it, and how its answer is drawn.
  const adviceSections = {
    whatif: {
      answer: (fighter) =>
        varnholt.advice.answerOf("varnholt_what_if", fighter, varnholt.advice.sort),
      draw(element, answer) {
        adviceTable.draw(
          element.querySelector("table"),
          answer.columns,
          answer.rows,
          answer.sorted,
        );
      },
    },
    working: {
      answer: (fighter) => varnholt.advice.answerOf("varnholt_working", fighter),
      draw(element, answer) {
        adviceLines.draw(element.querySelector("ol"), answer.steps);
      },
    },
    // Asked of the plan's search, which keeps the Status's sheets, off the window's thread.
    standing: {
      ask(fighter, done) {
        varnholt.plan.ask(
          {
            ask: "standing",
            fighter,
            x: document.getElementById("plan-x").value,
            y: document.getElementById("plan-y").value,
          },
          (answer) => done(answer.standing || '{"fighter":false}'),
        );
      },
      draw(element, answer) {
        adviceLines.draw(element.querySelector("ul"), answer.lines);
        const nearest = document.getElementById("advice-standing-nearest");
        nearest.hidden = !answer.nearest;
        if (answer.nearest) {
          nearest.setAttribute("data-fragment", answer.nearest.fragment);
          nearest.querySelector("button").textContent = answer.nearest.name;
        }
      },
    },
    statuses: {
      answer: (fighter) => varnholt.advice.answerOf("varnholt_statuses", fighter),
      draw(element, answer) {
        answer.rows.forEach((row) => (row.name = String(row.status)));
        adviceTable.draw(element.querySelector("table"), answer.columns, answer.rows, undefined);
        const chart = element.querySelector(".advice-chart");
        if (chart.getAttribute("data-markup") !== answer.chart) {
          chart.setAttribute("data-markup", answer.chart);
          chart.innerHTML = answer.chart;
        }
      },
    },
  };

  varnholt.advice = {
    // The sections wait this long for the window's keys to pause, and so never hold one up.
    pause: 30,
    timer: 0,
    sort: "",
    // The parts still to bring up to date, run in turn until a key waits.
    queue: [],
    tasks: new MessageChannel(),
    fighter: null,
    answers: new Map(),

    start() {
      this.form = document.getElementById("Form1");
      this.element = document.getElementById("advice");
      this.line = document.getElementById("advice-line");
      this.none = document.getElementById("advice-none");
      this.parts = [...document.querySelectorAll(".advice-part")];
      const open = JSON.parse(
        varnholt.withText(location.hash.slice(1), (fragment) =>
          ccall("varnholt_open_sections", "string", ["number"], [fragment]),
        ),
      );
      this.parts.forEach((part) => (part.open = open.includes(part.dataset.section)));
      this.tasks.port1.onmessage = () => this.next();
      this.listen();
      // After the window's start-up, which the page is ready with.
      this.schedule();
    },

    listen() {
      const later = () => this.schedule();
      for (const type of ["input", "change"]) {
        this.form.addEventListener(type, later);
      }
      document.addEventListener("varnholt-fighter", later);
      for (const axis of ["plan-x", "plan-y"]) {
        document.getElementById(axis).addEventListener("change", later);
      }
      this.form.addEventListener("pointerover", (event) => this.point(event.target));
      this.form.addEventListener("focusin", (event) => this.point(event.target));
      this.form.addEventListener("pointerout", () => this.point(document.activeElement));
      for (const part of this.parts) {
        part.addEventListener("toggle", () => this.toggled());
      }
      this.element.addEventListener("click", (event) => this.chosen(event));
      // Before the plan's own F6, which goes between the plan and the window.
      document.addEventListener("keydown", (event) => this.onF6(event), true);
    },

    // F6 goes round the panes in the page's order: from the window to these sections, and from
    // here on to the plan, whose F6 leads back to the window.
    onF6(event) {
      if (event.key === "F6" && this.form.contains(document.activeElement)) {
        event.preventDefault();
        event.stopPropagation();
        this.parts[0].querySelector("summary").focus();
      }
    },

    schedule() {
      clearTimeout(this.timer);
      this.queue = [];
      this.element.setAttribute("data-pending", "");
      this.timer = setTimeout(() => this.update(), this.pause);
    },

    // Brings everything up to date a part at a time, giving way to any key that comes, so that
    // a key waits for one part at most: the radio buttons' lines first, then each open section,
    // the one the worker answers asked first, to be worked out meanwhile.
    update() {
      clearTimeout(this.timer);
      this.timer = 0;
      this.element.setAttribute("data-pending", "");
      const parts = [...this.parts].sort(
        (a, b) =>
          Boolean(adviceSections[b.dataset.section].ask) -
          Boolean(adviceSections[a.dataset.section].ask),
      );
      this.queue = [() => this.describe(), ...parts.map((part) => () => this.draw(part))];
      this.next();
    },

    next() {
      // A change since has scheduled the whole anew.
      while (!this.timer && this.queue.length) {
        this.queue.shift()();
        if (this.inputWaits()) {
          this.tasks.port2.postMessage(0);
          return;
        }
      }
      if (!this.timer) {
        this.element.removeAttribute("data-pending");
      }
    },

    // Whether a key or click waits for the page's thread; where the browser cannot tell, always.
    inputWaits() {
      const scheduling = navigator.scheduling;
      return !scheduling || !scheduling.isInputPending || scheduling.isInputPending();
    },

    // A synchronous section's answer, computed once for the fighter.
    answerOf(name, ...texts) {
      const key = [name, ...texts].join("\n");
      if (!this.answers.has(key)) {
        this.answers.set(key, varnholt.call(name, ...texts));
      }
      return this.answers.get(key);
    },

    // Each radio button's line, read as its description and shown under the window when pointed,
    // for the fighter the window shows now.
    describe() {
      const fighter = varnholt.call("varnholt_shown_fighter");
      if (this.fighter === fighter) {
        return;
      }
      this.fighter = fighter;
      this.answers.clear();
      this.none.hidden = Boolean(fighter);
      const answer = fighter ? JSON.parse(this.answerOf("varnholt_what_if", fighter, "")) : null;
      const described = answer ? answer.described : {};
      for (const control of varnholt.controls) {
        const about = this.about(control);
        const text = described[control.id] || "";
        if (about && about.textContent !== text) {
          about.textContent = text;
        }
      }
      this.point(document.activeElement);
    },

    draw(part) {
      const fighter = this.fighter;
      const key = part.dataset.section;
      const wanted = `${fighter}\n${this.askedBy(key)}`;
      if (!part.open || part.getAttribute("data-wanted") === wanted) {
        return;
      }
      // What the section is to show, and once drawn (data-drawn) what it shows: the same when
      // it is up to date.
      part.setAttribute("data-wanted", wanted);
      const section = adviceSections[key];
      const show = (text) => {
        // An answer that comes after the fighter has changed again is dropped.
        if (part.getAttribute("data-wanted") !== wanted) {
          return;
        }
        const answer = JSON.parse(text);
        part.querySelector(".advice-said").textContent = answer.fighter ? answer.said : "";
        if (answer.fighter) {
          section.draw(part, answer);
        }
        part.setAttribute("data-drawn", wanted);
      };
      if (!fighter) {
        show('{"fighter":false}');
      } else if (section.ask) {
        section.ask(fighter, show);
      } else {
        show(section.answer(fighter));
      }
    },

    // What a section's answer depends on besides the fighter.
    askedBy(key) {
      if (key === "whatif") {
        return this.sort;
      }
      if (key === "standing") {
        return ["plan-x", "plan-y"].map((id) => document.getElementById(id).value).join(" ");
      }
      return "";
    },

    // The element that describes what a choice of the window would change: in the window, only
    // the radio buttons and lists name a description. Null for anything else.
    about(control) {
      const described =
        control &&
        control.closest &&
        control.closest("#Form1") &&
        control.getAttribute("aria-describedby");
      return described ? document.getElementById(described) : null;
    },

    // The line of the choice pointed at or focused, at once: a stale one is computed first. A
    // radio button's caption points at its button.
    point(target) {
      const row = target && target.closest && target.closest(".radio");
      const about = this.about(row ? row.querySelector("input") : target);
      if (about && this.element.hasAttribute("data-pending")) {
        this.describe();
      }
      const text = about ? about.textContent : "";
      if (this.line.textContent !== text) {
        this.line.textContent = text;
      }
    },

    toggled() {
      const open = this.parts.filter((part) => part.open).map((part) => part.dataset.section);
      varnholt.address.open = varnholt.call("varnholt_open_pair", open.join(" "));
      varnholt.address.write();
      this.update();
    },

    // A heading sorts the changes; a change, a Status or a point shows its fighter in the window.
    chosen(event) {
      const sort = event.target.closest("[data-sort]");
      if (sort) {
        this.sort = sort.getAttribute("data-sort");
        this.update();
        return;
      }
      const row = event.target.closest("button, circle") && event.target.closest("[data-fragment]");
      if (row) {
        ccall("varnholt_show_fighter", "number", ["string"], [row.getAttribute("data-fragment")]);
      }
    },
  };

  varnholt.whenReady(() => varnholt.advice.start());
}
