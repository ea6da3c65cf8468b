// SPDX-License-Identifier: MIT
// The page's script: it draws the windows the C++ describes and hands every click back to it.
// It holds no rule and no view logic: places, texts, styles, colours and what a click does all
// come from the compiled program (windowView, shown, resetOnShow and zf_click). The title
// window is in the page's markup, written from the same description at build time
// (static_title.cpp), and fitted to the screen with its face (title.js) before this script runs:
// the page takes it over as it stands once the program is ready.
'use strict';

var Module = (function () {
  const frame = () => document.getElementById('frame');
  const views = new Map();   // phase -> the window's description
  const windows = new Map(); // phase -> {view, client, elements, ...}, made as needed
  let current = null;        // the phase whose window is on screen
  let pressed = null;        // the element the left button went down on
  // Until the program is ready, what the clicks made do, to be done in order then; null after.
  let waiting = [];

  // The compiled program's module: what the program's script calls and what it gives.
  const M = {
    onRuntimeInitialized() {
      start();
    },
  };
  // The program is made ready now, the title painted and the whole page read (title.js runs
  // this script then): what the title does not need comes in data blocks, which no browser runs
  // or compiles by itself, gzipped so that there is less to read before the first frame. The
  // other windows' pictures are a style sheet; the program's script defines createProgram, and
  // its WebAssembly is handed over, which the script would otherwise fetch.
  setTimeout(startProgram);
  async function startProgram() {
    const [pictures, source, wasm] = await Promise.all(
        [unpacked('pictures').text(), unpacked('programScript').text(),
         unpacked('programWasm').arrayBuffer()]);
    const style = document.createElement('style');
    style.textContent = pictures;
    document.head.appendChild(style);
    const script = document.createElement('script');
    script.textContent = source;
    document.body.appendChild(script);
    M.wasmBinary = wasm;
    createProgram(M);
  }

  // What a data block of the page holds, gzipped in base64: a response to read it from.
  function unpacked(block) {
    const bytes = new Blob([bytesOf(block)]);
    return new Response(bytes.stream().pipeThrough(new DecompressionStream('gzip')));
  }

  // A modal dialog over the page, as the program's reply gives it: its title, text and
  // buttons. Opened modal, so that nothing beneath it takes the mouse, the wheel, a touch or
  // the focus in any engine. As on the desktop the focused button is the default one: the
  // first, until the mouse is pressed on another. Enter or Space press it through the
  // browser's own activation, and Escape closes the box with its last button; it answers
  // once, when it closes, with a click of the program's on that button.
  function showMessage(message) {
    const box = document.getElementById('dialog');
    document.getElementById('dialogTitle').textContent = message.title;
    document.getElementById('dialogText').textContent = message.text;
    const buttons = document.getElementById('dialogButtons');
    buttons.textContent = '';
    for (const {name, text} of message.buttons) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.id = 'dialog' + name;
      b.tabIndex = -1;
      b.value = name;
      b.addEventListener('mousedown', e => {
        if (e.button !== 0) return;
        pressed = b;
        b.focus({preventScroll: true});
      });
      // A click without a press (detail 0) is the browser's activation by a key.
      b.addEventListener('click', e => {
        const same = pressed === b;
        pressed = null;
        if (e.detail === 0 || (same && !laterPress)) box.close(b.value);
      });
      buttons.appendChild(b);
    }
    const last = message.buttons[message.buttons.length - 1].name;
    box.addEventListener('close', () => {
      act(windows.get(current), box.returnValue || last, 0);
    }, {once: true});
    box.returnValue = '';
    box.setAttribute('aria-label', message.title);
    box.showModal();
    buttons.firstChild.focus({preventScroll: true});
  }

  // The title window of the page's markup, as the page keeps a window once the program has
  // said which it is (adopt).
  const title = {client: document.querySelector('#clients > .client'), elements: {}, bars: []};

  // The program is ready: it takes the title over, and the clicks made before are made. Then
  // what later windows need is made ready: the title has been on screen since before the
  // program started (no frame need be waited for, which WebKit gives a page that has not
  // changed for a while only after a tenth of a second or more).
  function start() {
    const roll = rollOfAddress();
    if (roll !== null) {
      const line = document.getElementById('roll');
      line.textContent = M.useRoll(roll);
      line.style.visibility = '';
    }
    for (const view of M.windows()) views.set(view.phase, view);
    ariaRoles = new Map([[M.Role.Button, 'button'], [M.Role.Table, 'table'],
                         [M.Role.List, 'listbox']]);
    gridLooks = M.gridLooks();
    edgeWidth = M.sunkenEdgeWidth();
    closeBox = M.closeBox();
    adopt(title);
    follow(null, M.newGame());
    const early = waiting;
    waiting = null;
    for (const work of early) work();
    setTimeout(warm);
  }

  // The window of the page's markup, kept as a window the page made: its description, its
  // controls by id, and its picture, which a new game's title takes.
  function adopt(w) {
    w.view = [...views.values()].find(view => view.name === w.client.id);
    for (const c of w.view.controls) w.elements[c.id] = document.getElementById(c.id);
    pictureElements.set(w.view.picture, w.client.querySelector(':scope > svg'));
    windows.set(w.view.phase, w);
  }

  // The title needs only the bold face; the regular one (the hiring grid's) is loaded once the
  // title is on screen, so that the first click to the grid need not wait. The pictures of the
  // other windows are read the same way: one pixel of each is drawn in a corner, under the
  // window. The other windows are made then too, and kept beneath the one on screen until
  // their first showing.
  function warm() {
    addFont('normal', 'fontRegular').then(() => {
      for (const phase of views.keys()) {
        if (windows.has(phase)) continue;
        const w = makeWindow(phase);
        hide(w);
        windows.set(phase, w);
      }
    });
    const pixels = document.createElement('div');
    pixels.id = 'warm';
    pixels.setAttribute('aria-hidden', 'true');
    const pictures = [...views.values()].filter(v => !pictureElements.has(v.picture));
    pixels.style.backgroundImage = pictures.map(v => `var(--picture-${v.picture})`).join(', ');
    pixels.style.backgroundSize = pictureSize(views.get(current));
    document.body.appendChild(pixels);
  }

  function px(n) { return n + 'px'; }

  function place(el, c) {
    el.id = c.id;
    el.style.left = px(c.left);
    el.style.top = px(c.top);
    el.style.width = px(c.width);
    el.style.height = px(c.height);
  }

  function font(el, c) {
    // Arial's metrics on every system: the page's own Zarnow Sans. Size 0 is the
    // platform's own font, which the style sheet gives.
    if (c.fontSize) el.style.font = (c.bold ? 'bold ' : '') + px(c.fontSize) + ' "Zarnow Sans"';
  }

  // The later presses of a quick run of clicks, judged as the desktop judges them: a press
  // of the same button within the double-click time of the last one and a few pixels from it.
  // Not by the browser's own count (a click's detail), which runs taps on rows far apart
  // together. Qt's own double-click time and distance, for a page cannot read the system's.
  const doubleClick = {interval: 400, distance: 5};
  let lastPress = {time: -Infinity, x: 0, y: 0, button: -1};
  let laterPress = false;
  document.addEventListener('pointerdown', e => {
    if (!e.isPrimary) return;
    laterPress = e.button === lastPress.button
        && e.timeStamp - lastPress.time < doubleClick.interval
        && Math.abs(e.clientX - lastPress.x) + Math.abs(e.clientY - lastPress.y)
               <= doubleClick.distance;
    lastPress = {time: e.timeStamp, x: e.clientX, y: e.clientY, button: e.button};
  }, true);

  // While a control is held down, the windows beneath are drawn, still covered by the one on
  // screen, so that a click that changes the window has only to bring the next one up. They go
  // out of sight again once the click has been handled, or soon after a press that made none
  // (a tap's click may come a little after its release).
  let outOfSight = 0;
  function drawBeneathWhilePressed() {
    clearTimeout(outOfSight);
    document.getElementById('clients').classList.add('pressed');
  }
  function putBeneathOutOfSight(after) {
    clearTimeout(outOfSight);
    outOfSight = setTimeout(() => {
      document.getElementById('clients').classList.remove('pressed');
    }, after);
  }
  addEventListener('click', () => putBeneathOutOfSight(0), true);
  for (const name of ['pointerup', 'pointercancel']) {
    addEventListener(name, () => putBeneathOutOfSight(400), true);
  }

  // Acts on a single left click, pressed and released over the same element; the later clicks
  // of a quick run of clicks do nothing. A click made before the program is ready acts once it
  // is.
  function onClick(el, act) {
    el.addEventListener('mousedown', e => { if (e.button === 0) pressed = el; });
    el.addEventListener('pointerdown', e => { if (e.button === 0) drawBeneathWhilePressed(); });
    el.addEventListener('click', e => {
      const same = pressed === el || el.contains(pressed);
      pressed = null;
      if (e.button !== 0 || laterPress || !same) return;
      if (waiting) waiting.push(act);
      else act();
    });
  }

  // The element of the control c: at its place, in its font, of a class of the style sheet.
  function controlElement(tag, c, className) {
    const el = document.createElement(tag);
    place(el, c);
    el.className = className;
    font(el, c);
    return el;
  }

  function makeLabel(c, w) {
    const el = controlElement('div', c,
        'label' + (c.button ? ' button' : '') + (c.selectable ? ' selectable' : ''));
    el.style.color = c.color;
    el.style.textAlign = c.align;
    el.style.justifyContent = {left: 'flex-start', center: 'center', right: 'flex-end'}[c.align];
    if (c.back) el.style.backgroundColor = c.back;
    if (c.button) {
      el.style.borderStyle = 'solid';
      el.style.borderWidth = px(edgeWidth);
      el.style.borderImage = `var(--sunken-edge) ${edgeWidth} stretch`;
    }
    const span = document.createElement('span');
    span.className = c.align;
    span.textContent = c.text;
    el.appendChild(span);
    if (c.clicks) {
      el.setAttribute('role', ariaRoles.get(c.role));
      el.setAttribute('aria-label', c.readerName);
      onClick(el, () => act(w, c.id, c.indexFrom === null ? 0 : w.elements[c.indexFrom].selectedIndex));
    }
    return el;
  }

  // The grid: a header row over a scrolled body of rows. Rows off screen are neither laid out
  // nor painted until scrolled to (content-visibility), which keeps the first showing short.
  function makeGrid(c, w) {
    const looks = gridLooks;
    const el = controlElement('div', c, 'gridBox');
    el.setAttribute('role', ariaRoles.get(c.role));
    el.setAttribute('aria-label', c.readerName);
    el.style.background = looks.ground;
    const columns = looks.columnWidths.map(px).join(' ');
    el.style.setProperty('--columns', columns);
    el.style.setProperty('--row-width', px(looks.columnWidths.reduce((a, b) => a + b, 0)));
    const head = document.createElement('div');
    head.className = 'gridHead';
    head.setAttribute('role', 'row');
    head.style.color = looks.headerText;
    head.style.setProperty('--header-back', looks.headerBack);
    head.style.setProperty('--header-border', looks.headerBorder);
    head.style.setProperty('--header-border-width', px(looks.headerBorderWidth));
    head.style.setProperty('--header-padding', px(looks.headerPadding));
    for (const title of looks.columnTitles) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'columnheader');
      cell.textContent = title;
      head.appendChild(cell);
    }
    const body = document.createElement('div');
    body.className = 'gridBody';
    body.setAttribute('role', 'rowgroup');
    body.style.color = looks.cellText;
    el.append(head, body);
    w.gridBody = body;
    w.grid = c;
    noteScrolling(body);
    const bar = scrollBar(body, () => w.rowHeight);
    el.appendChild(bar.element);
    w.bars.push(bar);
    return el;
  }

  // The rows are made the first time as far as the grid shows them, and the others once that
  // frame is painted, so that the window comes up within one.
  function fillGrid(w, rows, all = false) {
    const body = w.gridBody;
    while (body.children.length > rows.length) body.lastChild.remove();
    w.latestRows = rows;
    const shown = Math.ceil(w.grid.height / w.rowHeight);
    const now = all ? rows.length : Math.max(body.children.length, Math.min(rows.length, shown));
    if (now < rows.length && !w.restPending) {
      w.restPending = true;
      requestAnimationFrame(() => setTimeout(() => {
        w.restPending = false;
        fillGrid(w, w.latestRows, true);
      }));
    }
    rows.slice(0, now).forEach((row, i) => {
      let r = body.children[i];
      if (!r) {
        r = document.createElement('div');
        r.className = 'gridRow';
        r.setAttribute('role', 'row');
        for (let k = 0; k < row.cells.length; ++k) {
          const cell = document.createElement('div');
          cell.setAttribute('role', 'cell');
          r.appendChild(cell);
        }
        onClick(r, () => {
          const index = Array.prototype.indexOf.call(body.children, r);
          act(w, w.grid.id, index);
          setCurrentCell(w, body.children[index]);
        });
        body.appendChild(r);
      }
      // Only what changed since the row was last drawn is touched.
      const drawn = r.drawn || {cells: [], back: null};
      if (row.back !== drawn.back) r.style.background = row.back;
      row.cells.forEach((text, k) => {
        if (text !== drawn.cells[k]) r.children[k].textContent = text;
      });
      r.drawn = row;
    });
  }

  // The grid's rows from the text the program hands over: a line a row, its cells and then
  // its colour, each followed by a tab.
  function rowsOf(table) {
    return table.split('\n').map(line => {
      const fields = line.split('\t');
      return {cells: fields.slice(0, -1), back: fields[fields.length - 1]};
    });
  }

  // Once the page has nothing else to do: after the frame on screen, before the next input.
  function whenIdle(work) {
    if (window.requestIdleCallback) requestIdleCallback(work, {timeout: 100});
    else requestAnimationFrame(() => setTimeout(work));
  }

  // While the venues are up, the hiring grid is laid out beneath them as a venue's click will
  // show it, so that the click has only to bring the window up.
  function drawGridAhead(table) {
    for (const w of windows.values()) {
      if (w.gridBody && w.client.classList.contains('beneath')) fillGrid(w, rowsOf(table), true);
    }
  }

  function makePicker(c, w) {
    const el = controlElement('div', c, 'picker');
    el.setAttribute('role', ariaRoles.get(c.role));
    el.setAttribute('aria-label', c.readerName);
    el.style.color = c.color;
    el.style.background = c.back;
    el.style.setProperty('--spacing', px(w.view.pickerSpacing));
    el.hidden = true;
    w.picker = c;
    return el;
  }

  function fillPicker(w, entries, open) {
    const el = w.elements[w.picker.id];
    const wasOpen = !el.hidden;
    el.hidden = !open;
    el.textContent = '';
    entries.forEach((entry, i) => {
      const item = document.createElement('div');
      item.setAttribute('role', 'option');
      item.setAttribute('aria-selected', 'false');
      item.textContent = entry;
      onClick(item, () => act(w, w.picker.id, i));
      el.appendChild(item);
    });
    if (open && !wasOpen) el.scrollTop = 0;
  }

  function makeReport(c, w) {
    const el = controlElement('textarea', c, 'report');
    el.readOnly = true;
    el.tabIndex = -1;
    el.spellcheck = false;
    el.setAttribute('aria-label', c.readerName);
    w.report = el;
    el.style.color = c.color;
    el.style.background = c.back;
    noteScrolling(el);
    // The bar lies inside the report's frame, over the room its padding keeps for it.
    // A line of the report: Zarnow Sans's normal line height is 1.15 times its size.
    const bar = scrollBar(el, () => Math.round(parseFloat(getComputedStyle(el).fontSize) * 1.15));
    bar.element.style.left = `calc(${px(c.left + c.width - 1)} - var(--bar))`;
    bar.element.style.top = px(c.top + 1);
    bar.element.style.height = px(c.height - 2);
    w.client.appendChild(bar.element);
    w.bars.push(bar);
    return el;
  }

  // A vertical scroll bar of the page's own for a list, drawn as the desktop draws one: an
  // arrow at each end, a track, and a thumb to drag. The engines' own bars differ: some are
  // overlays that take no room and show only while scrolling (Firefox and WebKit on many
  // systems, every phone), others take 12 or 15 pixels, so a list would be laid out and wrap
  // differently in each. The list still scrolls by the wheel and by touch itself; the bar
  // follows it. An arrow moves one line (a row of the grid), the track one page, and both go
  // on while held, after a pause, as the desktop's do.
  function scrollBar(list, lineStep) {
    const element = document.createElement('div');
    element.className = 'scrollBar';
    element.setAttribute('aria-hidden', 'true');
    const up = document.createElement('div');
    up.className = 'arrow up';
    const track = document.createElement('div');
    track.className = 'track';
    const thumb = document.createElement('div');
    thumb.className = 'thumb';
    track.appendChild(thumb);
    const down = document.createElement('div');
    down.className = 'arrow down';
    element.append(up, track, down);

    const range = () => list.scrollHeight - list.clientHeight;
    let pending = false;
    function update() {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        const room = track.clientHeight;
        const size = list.scrollHeight
            ? Math.max(8, Math.round(room * list.clientHeight / list.scrollHeight)) : room;
        thumb.hidden = range() <= 0;
        thumb.style.height = px(Math.min(size, room));
        thumb.style.top = px(range() > 0 ? Math.round((room - size) * list.scrollTop / range()) : 0);
      });
    }
    list.addEventListener('scroll', update, {passive: true});

    // Held down: one step at once, then more after a pause until released.
    let repeat = null;
    const stop = () => { clearTimeout(repeat); repeat = null; };
    function hold(e, step) {
      if (e.button !== 0 || laterPress) return;
      e.preventDefault();
      element.setPointerCapture(e.pointerId);
      const go = delay => {
        if (step() === false) return stop();
        repeat = setTimeout(() => go(50), delay);
      };
      go(300);
    }
    up.addEventListener('pointerdown', e => hold(e, () => { list.scrollTop -= lineStep(); }));
    down.addEventListener('pointerdown', e => hold(e, () => { list.scrollTop += lineStep(); }));
    // A page towards the place pressed, until the thumb reaches it.
    track.addEventListener('pointerdown', e => {
      if (e.target !== track) return;
      const y = e.clientY;
      hold(e, () => {
        const box = thumb.getBoundingClientRect();
        if (y < box.top) list.scrollTop -= list.clientHeight;
        else if (y > box.bottom) list.scrollTop += list.clientHeight;
        else return false;
      });
    });
    let drag = null;
    thumb.addEventListener('pointerdown', e => {
      if (e.button !== 0 || laterPress) return;
      e.preventDefault();
      element.setPointerCapture(e.pointerId);
      // The window may be scaled to fit the screen: the pointer moves in the screen's pixels.
      const scale = track.getBoundingClientRect().height / track.clientHeight;
      drag = {y: e.clientY, top: list.scrollTop,
              perPixel: range() / Math.max(1, track.clientHeight - thumb.offsetHeight) / scale};
    });
    element.addEventListener('pointermove', e => {
      if (drag) list.scrollTop = drag.top + (e.clientY - drag.y) * drag.perPixel;
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      element.addEventListener(type, () => { stop(); drag = null; });
    }
    return {element, update};
  }

  function makeDropDown(c, w) {
    const el = controlElement('select', c, 'dropdown');
    el.tabIndex = -1;
    el.setAttribute('aria-label', c.readerName);
    w.dropDown = el;
    for (const entry of c.entries) {
      const option = document.createElement('option');
      option.textContent = entry;
      el.appendChild(option);
    }
    return el;
  }

  // What a screen reader takes each role of a control for, and the rest the program gives,
  // once it is ready.
  let ariaRoles = null;
  let gridLooks = null;
  let edgeWidth = 0;
  let closeBox = null;

  // The title's picture is an element of the page's markup, by its name; the others are
  // background images.
  const pictureElements = new Map();
  function pictureSize(view) {
    return `${px(view.pictureWidth)} ${px(view.pictureHeight)}`;
  }

  function makeWindow(phase) {
    const view = views.get(phase);
    const client = document.createElement('div');
    client.className = 'client';
    client.id = view.name;
    client.style.width = px(view.width);
    client.style.height = px(view.height);
    const picture = pictureElements.get(view.picture);
    if (picture) client.appendChild(picture);
    else client.style.backgroundImage = `var(--picture-${view.picture})`;
    client.style.backgroundSize = pictureSize(view);
    const w = {view, client, elements: {}, bars: []};
    document.getElementById('clients').appendChild(client);
    const makers = new Map([[M.Style.Grid, makeGrid], [M.Style.Picker, makePicker],
                            [M.Style.ReportBox, makeReport], [M.Style.DropDown, makeDropDown]]);
    for (const c of view.controls) {
      const el = (makers.get(c.style) || makeLabel)(c, w);
      w.elements[c.id] = el;
      client.appendChild(el);
    }
    if (w.gridBody) {
      w.rowHeight = lineHeight(w.gridBody) + gridLooks.rowPadding;
      client.style.setProperty('--row-height', px(w.rowHeight));
    }
    return w;
  }

  function lineHeight(el) {
    const probe = document.createElement('div');
    probe.textContent = 'Xg';
    probe.style.lineHeight = 'normal';
    el.appendChild(probe);
    const height = Math.round(probe.getBoundingClientRect().height);
    probe.remove();
    return height;
  }

  // Draws what the program's reply says the window shows, and puts back what it resets.
  function draw(w, shown, reset) {
    for (const {id, value} of shown.texts) w.elements[id].firstChild.textContent = value;
    for (const {id, value} of shown.backs) w.elements[id].style.backgroundColor = value;
    if (shown.table !== null) fillGrid(w, rowsOf(shown.table));
    if (shown.entries !== null) fillPicker(w, shown.entries, shown.pickerOpen);
    if (shown.report !== null) w.report.value = shown.report;
    for (const bar of w.bars) bar.update();
    if (reset) {
      if (reset.sortKeyToFirst && w.dropDown.selectedIndex) w.dropDown.selectedIndex = 0;
      if (reset.gridToTop) setCurrentCell(w, null);
      if (reset.reportToTop) w.report.setSelectionRange(0, 0);
    }
  }

  function setCurrentCell(w, row) {
    const old = w.client.querySelector('[aria-current]');
    if (old) old.removeAttribute('aria-current');
    if (row) row.children[gridLooks.actionColumn].setAttribute('aria-current', 'true');
  }

  // A window not shown stays in the document, laid out beneath the one on screen but not
  // drawn, so that showing it again costs little and keeps where its lists were scrolled to.
  // Beneath, its controls have no ids, so that every id names the one control on screen, and
  // neither the mouse, a screen reader, select-all nor the browser's find reaches it.
  function hide(w) {
    w.client.classList.add('beneath');
    w.client.setAttribute('aria-hidden', 'true');
    w.client.removeAttribute('id');
    for (const el of Object.values(w.elements)) el.removeAttribute('id');
  }
  // Scrolling would lay the window out at once, so only a list scrolled away from its top is
  // sent back; its scroll events say which are.
  const scrolledAway = new WeakSet();
  function scrollToTop(el) {
    if (scrolledAway.has(el)) el.scrollTop = 0;
  }
  function noteScrolling(el) {
    el.addEventListener('scroll', () => {
      if (el.scrollTop) scrolledAway.add(el);
      else scrolledAway.delete(el);
    }, {passive: true});
  }
  function reveal(w, reset) {
    w.client.id = w.view.name;
    for (const [id, el] of Object.entries(w.elements)) el.id = id;
    w.client.classList.remove('beneath');
    w.client.removeAttribute('aria-hidden');
    if (reset.gridToTop) scrollToTop(w.gridBody);
    if (reset.reportToTop) scrollToTop(w.report);
  }

  function showWindow(phase, reset, shown) {
    const from = current;
    let w = windows.get(phase);
    if (!w) {
      w = makeWindow(phase);
      windows.set(phase, w);
    }
    if (w.client.classList.contains('beneath')) reveal(w, reset);
    draw(w, shown, reset);
    document.title = w.view.caption;
    document.getElementById('caption').textContent = w.view.caption;
    if (from !== null && from !== phase) hide(windows.get(from));
    current = phase;
    // The window the program shows, named from the program's first reply on.
    frame().dataset.window = w.view.name;
  }

  // A click on a control of the window w, or on a message's button or the close box: one call
  // of the program's, whose reply says all that follows.
  function act(w, control, index) {
    follow(w, M.click(w.view.phase, control, index));
  }

  function follow(w, reply) {
    if (reply.outcome === M.Outcome.Ended) return endGame();
    if (reply.outcome === M.Outcome.Moved) showWindow(reply.window, reply.reset, reply.shown);
    else if (reply.outcome === M.Outcome.Redraw) draw(w, reply.shown, null);
    if (reply.rowsAhead !== null) whenIdle(() => drawGridAhead(reply.rowsAhead));
    if (reply.message !== null) showMessage(reply.message);
  }

  // The page cannot close its tab: the game ends and the page says so.
  function endGame() {
    frame().hidden = true;
    document.title = document.getElementById('overTitle').textContent;
    document.getElementById('over').hidden = false;
    fit();
  }

  // Mouse only: no key does anything, except copying a selected text, and on a message box
  // Enter, Space and Escape, once each (a key held down answers no box that follows).
  document.addEventListener('keydown', e => {
    const copy = (e.ctrlKey || e.metaKey) && (e.key === 'c' || e.key === 'C');
    const answers = document.getElementById('dialog').open && !e.repeat
        && ['Enter', ' ', 'Escape'].includes(e.key);
    if (!copy && !answers) e.preventDefault();
  }, true);
  // No control takes the focus from a click, so no key reaches one; and a release outside
  // the texts a player selects ends no selection, which would lay the page out again at
  // once when the click has just changed the window.
  for (const type of ['mousedown', 'mouseup']) {
    document.addEventListener(type, e => {
      const own = e.target.closest('textarea, select, .selectable');
      if (!own) e.preventDefault();
    });
  }

  // The title's buttons and the frame's close box take clicks from the first frame; the end's
  // Start Again builds a new title. The title's controls with a role are its buttons, whose
  // click carries no index.
  for (const el of title.client.querySelectorAll(':scope > [role]')) {
    onClick(el, () => act(title, el.id, 0));
  }
  onClick(document.getElementById('closeBox'), () => act(windows.get(current), closeBox, 0));
  onClick(document.getElementById('again'), () => {
    document.getElementById('over').hidden = true;
    frame().hidden = false;
    for (const w of windows.values()) w.client.remove();
    windows.clear();
    current = null;
    follow(null, M.newGame());
    fit();
  });

  return M;
})();
