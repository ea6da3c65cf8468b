// SPDX-License-Identifier: MIT
// The page's first script, right after the markup of its title window and before the first
// frame: it adds the title's face, fits the window to the screen, keeps the room of the roll's
// line beneath it and notes the end of the title's first frame. The program and the script
// that draws its windows (page.js) come after it as data blocks, which this script runs once
// that frame is painted; they take the title over as it stands.
'use strict';

// The bytes a data block of the page holds in base64.
function bytesOf(block) {
  const text = atob(document.getElementById(block).textContent);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// Arial's metrics on every system: the page's own Zarnow Sans (Liberation Sans cut down to the
// game's letters and renamed), bold at once (every window's texts), regular (the hiring grid's)
// once the title is up, each from its data block. A face made from its bytes is ready at once,
// for the first frame: one of the style sheet's, from a data URL, is loaded while the page is
// laid out, and WebKit paints that first frame without it, the texts not shown, and the next
// only about 200 ms later.
function addFont(weight, block) {
  const face = new FontFace('Zarnow Sans', bytesOf(block), {weight});
  document.fonts.add(face);
  return face.load();
}

// The roll the page's address names after "#roll=", or null: every game of the tab plays it,
// and the line the program gives for it is shown beneath the window.
function rollOfAddress() {
  const match = /^#roll=(.*)$/s.exec(location.hash);
  if (!match) return null;
  try {
    return decodeURIComponent(match[1]);
  } catch (e) {
    return match[1]; // not percent-encoded as an address should be: taken as it stands
  }
}

// The whole window scales down to fit the screen it is on; it never reflows. The screen is
// the page's fixed layer, as large as the viewport the page is laid out in (not innerWidth,
// which a phone may report widened while the page loads). A roll's line keeps its room
// beneath the window.
function fit() {
  const px = n => n + 'px';
  const screen = document.getElementById('screen');
  const line = document.getElementById('roll');
  const below = line.hidden ? 0 : line.offsetHeight;
  const room = {width: screen.clientWidth, height: Math.max(1, screen.clientHeight - below)};
  for (const el of [document.getElementById('frame'), document.getElementById('over')]) {
    const width = el.offsetWidth, height = el.offsetHeight;
    if (!width) continue;
    const scale = Math.min(1, room.width / width, room.height / height);
    const left = Math.max(0, (room.width - width * scale) / 2);
    const top = Math.max(0, (room.height - height * scale) / 2);
    el.style.transform = `scale(${scale})`;
    el.style.left = px(left);
    el.style.top = px(top);
    line.style.left = px(left);
    line.style.top = px(top + height * scale);
    line.style.width = px(width * scale);
  }
}

// The roll's line has its room from the first frame, so that the window does not move when the
// program gives its text: until then a letter of the page's face, for the line's height, not
// shown.
if (rollOfAddress() !== null) {
  const line = document.getElementById('roll');
  line.textContent = '-';
  line.style.visibility = 'hidden';
  line.hidden = false;
}
addFont('bold', 'fontBold');
fit();
addEventListener('resize', fit);
if (window.visualViewport) visualViewport.addEventListener('resize', fit);
// The title's first frame with its bold face is painted: what the page's script waits for to
// start the program, and a mark for the figures of every engine.
const titlePainted = new Promise(done => requestAnimationFrame(() => setTimeout(done)))
    .then(() => performance.mark('title painted'));

// The page's script (page.js), which draws the windows and starts the program, is a data block
// run once the title is painted and the whole page is read, so that the first frame need not
// wait for it (a frame may come before the page is read to its end, and the block with it).
// The title's floor has none.
const parsed = document.readyState === 'loading'
    ? new Promise(done => addEventListener('DOMContentLoaded', done)) : Promise.resolve();
Promise.all([titlePainted, parsed]).then(() => {
  const block = document.getElementById('pageScript');
  if (!block) return;
  const script = document.createElement('script');
  script.textContent = block.textContent;
  document.body.appendChild(script);
});
