// The page around the program: makes it able to run, fits and shows its frames, passes keys,
// typed text, taps and visibility, and runs it again once it has ended.
import { encodePng } from './png.js';

const WIDTH = 640;
const HEIGHT = 480;
// A whole scale is kept while it fills this share of the largest screen that fits; beyond
// that the screen takes all the room, its pixels still drawn as sharp squares.
const WHOLE_SCALE_FILL = 0.8;
// Set for the one reload that brings the page under its service worker.
const RELOADED = 'maze-reloaded-for-isolation';

const area = document.getElementById('screen-area');
const canvas = document.getElementById('screen');
const typing = document.getElementById('typing');
const bar = document.getElementById('bar');
const solutionButton = document.getElementById('solution');
const saveButton = document.getElementById('save');
const message = document.getElementById('message');
const context = canvas.getContext('2d');

// What the page says in each phase of the program's run.
const MESSAGES = {
  typing: 'Type a seed and press Enter (on a touch screen, tap the screen for its keyboard).',
  computing: 'Making the maze…',
  picture: 'The maze: "Solution" or the S key shows its solution; a tap on the screen or any other key ends.',
  solution: 'The solution: a tap on the screen or any key ends.',
  ended: 'The program has ended: a tap on the screen or any key gives another maze.',
};

let maze = null;
let phase = 'starting';
// The last frame shown, kept for the Save button.
let frame = null;
// When Enter went to the program at its prompt, and when the latest frame of its picture was
// shown (performance.now()): the speed benchmark reads them.
window.mazeTimes = { enter: 0, picture: 0 };

function say(text) {
  message.textContent = text;
}

function enterPhase(next) {
  phase = next;
  say(MESSAGES[next]);
  solutionButton.hidden = next !== 'picture';
}

// Whether the page is cross-origin isolated, as its threads need; else the reason it cannot
// be, in plain words. Where the server does not isolate it, the page's service worker does,
// after one reload; a promise that never settles stands for that reload.
async function isolation() {
  if (typeof WebAssembly !== 'object') return 'This browser cannot run WebAssembly, which the maze generator is made of.';
  const worker = 'serviceWorker' in navigator && window.isSecureContext;
  if (window.crossOriginIsolated) {
    sessionStorage.removeItem(RELOADED);
    // Kept for use offline, whatever isolated the page.
    if (worker) navigator.serviceWorker.register('sw.js').catch(() => {});
  } else if (worker && !sessionStorage.getItem(RELOADED)) {
    say('Starting… (once only: the page reloads to run cross-origin isolated)');
    await navigator.serviceWorker.register('sw.js');
    await navigator.serviceWorker.ready;
    sessionStorage.setItem(RELOADED, '1');
    location.reload();
    return new Promise(() => {});
  } else {
    sessionStorage.removeItem(RELOADED);
    return 'The maze generator cannot run here: the page must be cross-origin isolated. Its own service worker makes it ' +
      'so where the browser allows one (a page served over https, or from 127.0.0.1); otherwise the server must send the ' +
      'headers "Cross-Origin-Opener-Policy: same-origin" and "Cross-Origin-Embedder-Policy: require-corp".';
  }
  try {
    new WebAssembly.Memory({ initial: 1, maximum: 1, shared: true });
  } catch {
    return 'The maze generator cannot run in this browser: it has no WebAssembly threads (shared memory).';
  }
  return null;
}

// The screen as large as the room beside the bar allows, never cut off.
function fitScreen() {
  const room = document.documentElement;
  const largest = Math.max(0, Math.min(room.clientWidth / WIDTH, (room.clientHeight - bar.offsetHeight) / HEIGHT));
  const whole = Math.floor(largest);
  const scale = whole >= 1 && (whole / largest) ** 2 >= WHOLE_SCALE_FILL ? whole : largest;
  area.style.width = `${Math.floor(WIDTH * scale)}px`;
  area.style.height = `${Math.floor(HEIGHT * scale)}px`;
}

function showFrame(heap, indicesAt, paletteAt, graphics) {
  const indices = heap.slice(indicesAt, indicesAt + WIDTH * HEIGHT);
  const palette = heap.slice(paletteAt, paletteAt + 48);
  const image = context.createImageData(WIDTH, HEIGHT);
  const rgba = image.data;
  for (let i = 0, o = 0; i < indices.length; i++, o += 4) {
    const p = indices[i] * 3;
    rgba[o] = palette[p];
    rgba[o + 1] = palette[p + 1];
    rgba[o + 2] = palette[p + 2];
    rgba[o + 3] = 255;
  }
  context.putImageData(image, 0, 0);
  frame = { indices, palette, graphics };
  saveButton.disabled = !graphics;
  if (!graphics) return;
  window.mazeTimes.picture = performance.now();
  if (phase === 'computing') {
    enterPhase('picture');
    const address = new URL(location.href);
    address.searchParams.set('seed', maze.ccall('web_seed_characters', 'string', [], []));
    history.replaceState(null, '', address);
  }
}

// A key for the program (its page name, its character or 0, whether Ctrl, Alt or Meta is
// held); whether the program took it.
function toProgram(code, character, modified = false) {
  if (!maze.ccall('web_key', 'number', ['string', 'number', 'number'], [code, character, modified ? 1 : 0])) return false;
  if (phase === 'typing' && (code === 'Enter' || code === 'NumpadEnter')) {
    window.mazeTimes.enter = performance.now();
    enterPhase('computing');
  } else if (phase === 'picture') {
    if (character === 0x53 || character === 0x73) enterPhase('solution');
  }
  return true;
}

// Text that arrives without keys of its own (a touch screen's keyboard, an input method): its
// characters as the keys that type them, a line break as Enter.
function typeText(inputType, text) {
  if (phase === 'ended') {
    runAgain();
  } else if (inputType === 'insertLineBreak' || inputType === 'insertParagraph') {
    toProgram('Enter', 0);
  } else if (inputType === 'deleteContentBackward') {
    toProgram('Backspace', 0);
  } else if (inputType.startsWith('insert') && text) {
    for (const character of text) {
      if (character === '\r' || character === '\n') toProgram('Enter', 0);
      else toProgram('', character.codePointAt(0));
    }
  }
}

// A tap on the screen: at the prompt it opens a touch screen's keyboard; at the picture it is
// a key other than S (it ends the program); once the program has ended, another maze.
function tap() {
  if (phase === 'picture' || phase === 'solution') toProgram('Enter', 0);
  else if (phase === 'ended') runAgain();
  typing.focus({ preventScroll: true });
}

function runAgain() {
  if (phase !== 'ended') return;
  history.replaceState(null, '', location.pathname);
  enterPhase('typing');
  maze._web_run_again();
}

async function savePicture() {
  if (!frame || !frame.graphics) return;
  const software = maze.ccall('web_software', 'string', [], []);
  const seed = maze.ccall('web_seed_text', 'string', [], []);
  const png = await encodePng(WIDTH, HEIGHT, frame.indices, frame.palette, [['Software', software], ['Seed', seed]]);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(png);
  link.download = maze.ccall('web_picture_name', 'string', [], []);
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.head.append(script);
  });
}

function takeInput() {
  document.addEventListener('keydown', (event) => {
    // Keys that compose text, or that a touch screen's keyboard does not name, arrive as text.
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    const character = [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
    const modified = event.ctrlKey || event.altKey || event.metaKey;
    if (phase === 'ended') {
      if (!modified && (character !== 0 || event.key === 'Enter' || event.key === 'Escape')) {
        event.preventDefault();
        runAgain();
      }
      return;
    }
    if (phase !== 'starting' && toProgram(event.code, character, modified)) event.preventDefault();
  });
  typing.addEventListener('beforeinput', (event) => {
    if (event.isComposing || event.inputType === 'insertCompositionText') return;
    event.preventDefault();
    typeText(event.inputType, event.data);
  });
  typing.addEventListener('compositionend', (event) => {
    typeText('insertText', event.data);
    typing.value = '';
  });
  area.addEventListener('click', tap);
  solutionButton.addEventListener('click', () => {
    if (phase === 'picture') toProgram('KeyS', 0x73);
    typing.focus({ preventScroll: true });
  });
  saveButton.addEventListener('click', savePicture);
  document.addEventListener('visibilitychange', () => maze._web_page_shown(document.visibilityState === 'visible' ? 1 : 0));
}

async function start() {
  const blocked = await isolation();
  if (blocked) {
    say(blocked);
    area.hidden = true;
    return;
  }
  fitScreen();
  window.addEventListener('resize', fitScreen);
  new ResizeObserver(fitScreen).observe(bar);
  await loadScript('maze.js');

  // ?seed=LINE: the line is typed as soon as the program's screen is up, as far as its first
  // line end, as a typed line would be.
  let seed = new URLSearchParams(location.search).get('seed')?.split(/[\r\n]/)[0] ?? null;
  maze = await window.createMaze({
    showFrame(indicesAt, paletteAt, graphics) {
      showFrame(maze.HEAPU8, indicesAt, paletteAt, graphics);
      if (seed !== null) {
        for (const character of seed) toProgram('', character.codePointAt(0));
        toProgram('Enter', 0);
        seed = null;
      }
    },
    // The program waits for a key: the screen as it is now, without waiting for the next frame.
    pumpNow() {
      maze?._web_pump();
    },
    programEnded() {
      // The ended screen first (its cursor gone), then the word that it has ended.
      maze._web_pump();
      enterPhase('ended');
    },
    cannotRun(why) {
      say(`The maze generator cannot start: ${why}`);
    },
  });
  enterPhase('typing');
  takeInput();
  typing.focus({ preventScroll: true });
  const pump = () => {
    maze._web_pump();
    requestAnimationFrame(pump);
  };
  requestAnimationFrame(pump);
}

start().catch((error) => say(`The maze generator cannot start: ${error.message}`));
