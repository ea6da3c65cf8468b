// SPDX-License-Identifier: MIT
// The page's script: it draws the windows the C++ describes and hands every click back to it.
// It holds no rule and no view logic: places, texts, styles, colours and what a click does all
// come from the compiled program (windowView, shown, resetOnShow and zf_click).
'use strict';

var Module = (function () {
  const frame = () => document.getElementById('frame');
  const windows = new Map(); // phase -> {view, client, elements}
  let current = -1;          // the phase whose window is on screen
  let busy = false;          // a click is being handled (it may wait for a dialog)
  let pressed = null;        // the element the left button went down on

  const M = {
    // A modal dialog over the page: resolves to 0 (OK), 1 (Yes) or 2 (No).
    ask(text, yesNo) {
      return new Promise(resolve => {
        const layer = document.getElementById('dialogLayer');
        const box = document.getElementById('dialog');
        document.getElementById('dialogText').textContent = text;
        const buttons = document.getElementById('dialogButtons');
        buttons.textContent = '';
        const answers = yesNo ? [['Yes', 1], ['No', 2]] : [['OK', 0]];
        const close = answer => {
          layer.hidden = true;
          document.removeEventListener('keydown', onKey, true);
          resolve(answer);
        };
        // The standard box's keys: Enter or Space the default button, Escape No (or OK).
        const onKey = e => {
          if (e.key === 'Enter' || e.key === ' ') close(answers[0][1]);
          else if (e.key === 'Escape') close(answers[answers.length - 1][1]);
        };
        for (const [label, answer] of answers) {
          const b = document.createElement('button');
          b.type = 'button';
          b.textContent = label;
          b.id = 'dialog' + label;
          b.tabIndex = -1;
          b.addEventListener('click', e => { if (e.detail <= 1) close(answer); });
          buttons.appendChild(b);
        }
        layer.hidden = false;
        buttons.firstChild.classList.add('default');
        buttons.firstChild.focus({preventScroll: true});
        box.setAttribute('aria-label', document.getElementById('dialogTitle').textContent);
        document.addEventListener('keydown', onKey, true);
      });
    },
    onRuntimeInitialized() {
      boldFont.then(start);
    },
    // The compiled program's WebAssembly, which its script would otherwise fetch.
    wasmBinary: bytesOf(zfProgram),
  };

  // The game begins: the title window, then what later windows need made ready.
  function start() {
    document.getElementById('dialogTitle').textContent = M.messageTitle();
    document.getElementById('closeBox').addEventListener('click', e => {
      if (e.detail <= 1 && !busy) endGame();
    });
    document.getElementById('again').addEventListener('click', e => {
      if (e.detail > 1) return;
      M.restart();
      document.getElementById('over').hidden = true;
      frame().hidden = false;
      for (const w of windows.values()) w.client.remove();
      windows.clear();
      current = -1;
      showPhase(M.phase());
    });
    showPhase(M.phase());
    fit();
    // The title needs only the bold face; the regular one (the hiring grid's) is added
    // once the title is on screen, so that the first click to the grid need not wait.
    // The pictures of the other windows are read the same way: one pixel of each is drawn
    // in a corner, under the window.
    // The other windows are made then too, and kept beneath the title until their first
    // showing.
    requestAnimationFrame(() => setTimeout(() => {
      addFont('normal').then(() => {
        for (const phase of [1, 2, 3, 4]) {
          if (windows.has(phase) || current !== 0) continue;
          const w = makeWindow(phase);
          hide(w);
          windows.set(phase, w);
        }
      });
      const warm = document.createElement('div');
      warm.id = 'warm';
      warm.setAttribute('aria-hidden', 'true');
      warm.style.backgroundImage = ['tree', 'snow', 'santa']
          .map(name => `var(--picture-${name})`).join(', ');
      document.body.appendChild(warm);
    }));
  }

  // The fonts and the program come as base64 text.
  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // Arial's metrics on every system: the page's own Liberation Sans, bold at once (every
  // window's texts), regular (the hiring grid's) once the title is up.
  function addFont(weight) {
    const face = new FontFace('Liberation Sans', bytesOf(zfFonts[weight]), {weight});
    document.fonts.add(face);
    return face.load();
  }
  // Decoded while the compiled program is being made ready (it comes right after this
  // script), which the title waits for anyway.
  const boldFont = new Promise(resolve => setTimeout(() => addFont('bold').then(resolve)));

  function px(n) { return n + 'px'; }

  function place(el, c) {
    el.id = c.id;
    el.style.left = px(c.left);
    el.style.top = px(c.top);
    el.style.width = px(c.width);
    el.style.height = px(c.height);
  }

  function font(el, c) {
    // Arial's metrics on every system: the page's own Liberation Sans. Size 0 is the
    // platform's own font, which the style sheet gives.
    if (c.fontSize) el.style.font = (c.bold ? 'bold ' : '') + px(c.fontSize) + ' "Liberation Sans"';
  }

  // The sunken edge as a border image, made once: a 5 x 5 bitmap whose 2-pixel rim is the
  // two rings. In each ring the lower and right lines run the whole length and so own the
  // corners at the bottom left and the top right. A bitmap rather than a vector picture: a
  // border image is drawn in nine pieces, and a window of buttons would draw the picture
  // hundreds of times; it is scaled pixel by pixel (the style sheet), as the desktop's edge.
  let edgeImage = null;
  function sunkenEdge() {
    if (edgeImage) return edgeImage;
    const e = M.sunkenEdge();
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 5;
    const g = canvas.getContext('2d');
    const line = (x, y, w, h, c) => { g.fillStyle = c; g.fillRect(x, y, w, h); };
    line(0, 0, 4, 1, e.dark);
    line(0, 0, 1, 4, e.dark);
    line(0, 4, 5, 1, e.light);
    line(4, 0, 1, 5, e.light);
    line(1, 1, 2, 1, e.shadow);
    line(1, 1, 1, 2, e.shadow);
    line(1, 3, 3, 1, e.midlight);
    line(3, 1, 1, 3, e.midlight);
    edgeImage = {width: e.width, url: `url("${canvas.toDataURL('image/png')}")`};
    return edgeImage;
  }

  // Acts on a single left click, pressed and released over the same element; the second and
  // third clicks of a double or triple click do nothing.
  function onClick(el, act) {
    el.addEventListener('mousedown', e => { if (e.button === 0) pressed = el; });
    el.addEventListener('click', e => {
      const same = pressed === el || el.contains(pressed);
      pressed = null;
      if (e.button !== 0 || e.detail > 1 || !same || busy) return;
      act(e);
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
      const edge = sunkenEdge();
      el.style.borderStyle = 'solid';
      el.style.borderWidth = px(edge.width);
      el.style.borderImage = `${edge.url} ${edge.width} stretch`;
    }
    const span = document.createElement('span');
    span.textContent = c.text;
    el.appendChild(span);
    if (c.clicks) {
      el.setAttribute('role', 'button');
      el.setAttribute('aria-label', c.readerName);
      onClick(el, () => act(c.id, 0));
    }
    return el;
  }

  // The grid: a header row over a scrolled body of rows. Rows off screen are neither laid out
  // nor painted until scrolled to (content-visibility), which keeps the first showing short.
  function makeGrid(c, w) {
    const looks = w.view.looks;
    const el = controlElement('div', c, 'grid');
    el.setAttribute('role', 'table');
    el.setAttribute('aria-label', 'Roster');
    const columns = looks.columnWidths.map(px).join(' ');
    el.style.setProperty('--columns', columns);
    el.style.setProperty('--row-width', px(looks.columnWidths.reduce((a, b) => a + b, 0)));
    const head = document.createElement('div');
    head.className = 'gridHead';
    head.setAttribute('role', 'row');
    head.style.color = looks.headerText;
    head.style.setProperty('--header-back', looks.headerBack);
    head.style.setProperty('--header-border', looks.headerBorder);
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
    noteScrolling(body);
    return el;
  }

  // The rows are made the first time as far as the grid shows them, and the others once that
  // frame is painted, so that the window comes up within one.
  function fillGrid(w, rows, all = false) {
    const body = w.gridBody;
    while (body.children.length > rows.length) body.lastChild.remove();
    w.latestRows = rows;
    const shown = Math.ceil(w.view.controls.find(c => c.kind === 'grid').height / w.rowHeight);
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
        onClick(r, () => act('grid', Array.prototype.indexOf.call(body.children, r), r));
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

  // While the venues are up, the hiring grid is drawn beneath them as a venue's click will
  // show it, so that the click has only to bring the window up.
  function drawHiringAhead() {
    const w = windows.get(2);
    const table = M.hiringTableAhead();
    if (!w || table === null) return;
    fillGrid(w, rowsOf(table), true);
  }

  function makePicker(c, w) {
    const el = controlElement('div', c, 'picker');
    el.setAttribute('role', 'listbox');
    el.setAttribute('aria-label', 'Hired performers');
    el.style.color = c.color;
    el.style.background = c.back;
    el.style.setProperty('--spacing', px(w.view.looks.pickerSpacing));
    el.hidden = true;
    return el;
  }

  function fillPicker(el, entries, open) {
    const wasOpen = !el.hidden;
    el.hidden = !open;
    el.textContent = '';
    entries.forEach((entry, i) => {
      const item = document.createElement('div');
      item.setAttribute('role', 'option');
      item.setAttribute('aria-selected', 'false');
      item.textContent = entry;
      onClick(item, () => act('List1', i));
      el.appendChild(item);
    });
    if (open && !wasOpen) el.scrollTop = 0;
  }

  function makeReport(c) {
    const el = controlElement('textarea', c, 'report');
    el.readOnly = true;
    el.tabIndex = -1;
    el.spellcheck = false;
    el.setAttribute('aria-label', 'Report');
    el.style.color = c.color;
    el.style.background = c.back;
    noteScrolling(el);
    return el;
  }

  function makeDropDown(c, w) {
    const el = controlElement('select', c, 'dropdown');
    el.tabIndex = -1;
    el.setAttribute('aria-label', 'Sort By');
    for (const entry of w.view.looks.sortEntries) {
      const option = document.createElement('option');
      option.textContent = entry;
      el.appendChild(option);
    }
    return el;
  }

  function makeWindow(phase) {
    const view = M.windowView(phase);
    const client = document.createElement('div');
    client.className = 'client';
    client.id = view.name;
    client.style.width = px(view.width);
    client.style.height = px(view.height);
    // The title's picture is an element of the page, so that its texts are set in the
    // page's fonts; the others are background images.
    const picture = document.getElementById('picture-' + view.picture);
    if (picture) client.appendChild(picture.content.cloneNode(true));
    else client.style.backgroundImage = `var(--picture-${view.picture})`;
    const w = {view, client, elements: {}, ordinals: {}};
    document.getElementById('clients').appendChild(client);
    const makers = {label: makeLabel, grid: makeGrid, picker: makePicker, report: makeReport,
                    dropdown: makeDropDown};
    for (const c of view.controls) {
      const el = makers[c.kind](c, w);
      w.elements[c.id] = el;
      w.ordinals[c.id] = c.ordinal;
      client.appendChild(el);
    }
    if (w.gridBody) {
      w.rowHeight = lineHeight(w.gridBody) + view.looks.rowPadding;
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

  function draw(w, reset) {
    const shown = M.shown();
    for (const [id, text] of Object.entries(shown.texts)) {
      w.elements[id].firstChild.textContent = text;
    }
    for (const [id, back] of Object.entries(shown.backs || {})) {
      w.elements[id].style.backgroundColor = back;
    }
    if (shown.table !== undefined) fillGrid(w, rowsOf(shown.table));
    if (shown.entries) fillPicker(w.elements.List1, shown.entries, shown.pickerOpen);
    if (shown.report !== undefined) w.elements.Text1.value = shown.report;
    if (reset) {
      if (reset.sortKeyToFirst && w.elements.Combo1.selectedIndex) w.elements.Combo1.selectedIndex = 0;
      if (reset.gridToTop) setCurrentCell(w, null);
      if (reset.reportToTop) w.elements.Text1.setSelectionRange(0, 0);
    }
  }

  function setCurrentCell(w, row) {
    const old = w.client.querySelector('[aria-current]');
    if (old) old.removeAttribute('aria-current');
    if (row) row.children[w.view.looks.actionColumn].setAttribute('aria-current', 'true');
  }

  // A window not shown stays in the document, laid out and drawn beneath the one on screen
  // but for its picture, so that showing it again costs little and keeps where its lists
  // were scrolled to. Beneath, its controls have no ids, so that every id names the one
  // control on screen, and neither the mouse nor a screen reader reaches it.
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
    if (reset.reportToTop) scrollToTop(w.elements.Text1);
  }

  function showPhase(phase) {
    const from = current;
    let w = windows.get(phase);
    if (!w) {
      w = makeWindow(phase);
      windows.set(phase, w);
    }
    const reset = M.resetOnShow(phase, from < 0 ? phase : from);
    if (w.client.classList.contains('beneath')) reveal(w, reset);
    draw(w, reset);
    document.title = w.view.caption;
    document.getElementById('caption').textContent = w.view.caption;
    if (from >= 0 && from !== phase) hide(windows.get(from));
    current = phase;
    frame().dataset.window = w.view.name;
    if (phase === 1) whenIdle(drawHiringAhead);
  }

  async function act(id, index, row) {
    const w = windows.get(current);
    if (id === 'Label9') index = w.elements.Combo1.selectedIndex;
    busy = true;
    let outcome;
    try {
      outcome = M._zf_click(w.ordinals[id], index);
      // The click waits for a dialog: Asyncify hands over its result once it went on.
      if (Asyncify.currData) outcome = await Asyncify.whenDone();
    } finally {
      busy = false;
    }
    if (M.ended()) return endGame();
    if (outcome === 2) showPhase(M.phase());
    else if (outcome === 1) draw(w, null);
    if (id === 'grid' && row) setCurrentCell(w, w.gridBody.children[index]);
  }

  // The page cannot close its tab: the game ends and the page says so.
  function endGame() {
    frame().hidden = true;
    document.title = document.getElementById('overTitle').textContent;
    document.getElementById('over').hidden = false;
    fit();
  }

  // The whole window scales down to fit a small viewport; it never reflows.
  function fit() {
    for (const el of [frame(), document.getElementById('over')]) {
      const width = el.offsetWidth, height = el.offsetHeight;
      if (!width) continue;
      const scale = Math.min(1, innerWidth / width, innerHeight / height);
      el.style.transform = `scale(${scale})`;
      el.style.left = px(Math.max(0, (innerWidth - width * scale) / 2));
      el.style.top = px(Math.max(0, (innerHeight - height * scale) / 2));
    }
  }
  addEventListener('resize', fit);

  // Mouse only: no key does anything, except copying a selected text.
  document.addEventListener('keydown', e => {
    const copy = (e.ctrlKey || e.metaKey) && (e.key === 'c' || e.key === 'C');
    if (!copy && document.getElementById('dialogLayer').hidden) e.preventDefault();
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

  return M;
})();
