// The page around the program: checks that it can run, shows its frames, passes keys and visibility.
import { encodePng } from './png.js';

const WIDTH = 640;
const HEIGHT = 480;

const canvas = document.getElementById('screen');
const saveButton = document.getElementById('save');
const message = document.getElementById('message');
const context = canvas.getContext('2d');

// The last frame shown, kept for the Save button.
let frame = null;

function say(text) {
  message.textContent = text;
}

// What keeps this browser or this server from running the page, in plain words; null when nothing.
function obstacle() {
  if (typeof WebAssembly !== 'object') return 'This browser cannot run WebAssembly, which the maze generator is made of.';
  if (!window.crossOriginIsolated) {
    return 'The maze generator cannot run here: the page must be served cross-origin isolated, with the headers ' +
      '"Cross-Origin-Opener-Policy: same-origin" and "Cross-Origin-Embedder-Policy: require-corp", and this server does not send them.';
  }
  try {
    new WebAssembly.Memory({ initial: 1, maximum: 1, shared: true });
  } catch {
    return 'The maze generator cannot run in this browser: it has no WebAssembly threads (shared memory).';
  }
  return null;
}

// Whole scale factors only, so that every emulated pixel stays a sharp square.
function fitCanvas() {
  const room = document.documentElement;
  const factor = Math.max(1, Math.floor(Math.min(room.clientWidth / WIDTH, (room.clientHeight - 48) / HEIGHT)));
  canvas.style.width = `${WIDTH * factor}px`;
  canvas.style.height = `${HEIGHT * factor}px`;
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
}

async function savePicture() {
  if (!frame || !frame.graphics) return;
  const png = await encodePng(WIDTH, HEIGHT, frame.indices, frame.palette);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(png);
  link.download = 'maze.png';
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

async function start() {
  const blocked = obstacle();
  if (blocked) {
    say(blocked);
    canvas.hidden = true;
    return;
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  await loadScript('maze.js');

  // ?seed=LINE: the line is typed as soon as the program's screen is up.
  let seed = new URLSearchParams(location.search).get('seed');
  let maze = null;
  const typeKey = (code, character) => maze.ccall('web_key', 'number', ['string', 'number', 'number'], [code, character, 0]);
  maze = await window.createMaze({
    showFrame(indicesAt, paletteAt, graphics) {
      showFrame(maze.HEAPU8, indicesAt, paletteAt, graphics);
      if (seed !== null) {
        for (const character of seed) typeKey('', character.codePointAt(0));
        typeKey('Enter', 0);
        seed = null;
      }
    },
    programEnded() {
      say('The program has ended. Reload the page for another maze.');
    },
    cannotRun(why) {
      say(`The maze generator cannot start: ${why}`);
    },
  });
  say('Type a seed and press Enter; after the picture, "S" shows the solution.');

  document.addEventListener('keydown', (event) => {
    const character = [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
    const modified = event.ctrlKey || event.altKey || event.metaKey;
    if (maze.ccall('web_key', 'number', ['string', 'number', 'number'], [event.code, character, modified ? 1 : 0])) {
      event.preventDefault();
    }
  });
  document.addEventListener('visibilitychange', () => maze._web_page_shown(document.visibilityState === 'visible' ? 1 : 0));
  saveButton.addEventListener('click', savePicture);
  canvas.focus();
  const pump = () => {
    maze._web_pump();
    requestAnimationFrame(pump);
  };
  requestAnimationFrame(pump);
}

start().catch((error) => say(`The maze generator cannot start: ${error.message}`));
