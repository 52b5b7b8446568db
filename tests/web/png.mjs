// Reading the test's PNG files: the palette, the colour indices and the texts of an 8-bit indexed image.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// { width, height, palette: Buffer of 3-byte colours, indices: Uint8Array row by row,
//   texts: { keyword: text } of its tEXt chunks }.
export function readIndexedPng(bytes) {
  if (typeof bytes === 'string') bytes = readFileSync(bytes);
  let at = 8;
  let header = null;
  let palette = null;
  const data = [];
  const texts = {};
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'PLTE') palette = Buffer.from(body);
    if (type === 'IDAT') data.push(body);
    if (type === 'tEXt') {
      const end = body.indexOf(0);
      texts[body.toString('latin1', 0, end)] = body.toString('latin1', end + 1);
    }
    at += 12 + length;
  }
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  if (header[8] !== 8 || header[9] !== 3) throw new Error('not an 8-bit indexed PNG');
  const rows = inflateSync(Buffer.concat(data));
  const indices = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    const start = y * (width + 1);
    unfilterRow(rows[start], rows.subarray(start + 1, start + 1 + width), indices, y, width);
  }
  return { width, height, palette, indices, texts };
}

// Undoes one row's filter (one byte per pixel), writing the row into `indices`.
function unfilterRow(filter, row, indices, y, width) {
  const at = y * width;
  for (let x = 0; x < width; x++) {
    const left = x > 0 ? indices[at + x - 1] : 0;
    const up = y > 0 ? indices[at - width + x] : 0;
    const upLeft = x > 0 && y > 0 ? indices[at - width + x - 1] : 0;
    let predicted;
    switch (filter) {
      case 0: predicted = 0; break;
      case 1: predicted = left; break;
      case 2: predicted = up; break;
      case 3: predicted = (left + up) >> 1; break;
      case 4: predicted = paeth(left, up, upLeft); break;
      default: throw new Error(`row ${y} uses the unknown filter ${filter}`);
    }
    indices[at + x] = (row[x] + predicted) & 0xff;
  }
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}
