// Reading the test's PNG files: the palette and the colour indices of an 8-bit indexed image.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// { width, height, palette: Buffer of 3-byte colours, indices: Uint8Array row by row }.
export function readIndexedPng(bytes) {
  if (typeof bytes === 'string') bytes = readFileSync(bytes);
  let at = 8;
  let header = null;
  let palette = null;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'PLTE') palette = Buffer.from(body);
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  if (header[8] !== 8 || header[9] !== 3) throw new Error('not an 8-bit indexed PNG');
  const rows = inflateSync(Buffer.concat(data));
  const indices = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    const start = y * (width + 1);
    // The screenshots are written unfiltered, as libpng does for indexed colour.
    if (rows[start] !== 0) throw new Error(`row ${y} uses filter ${rows[start]}`);
    indices.set(rows.subarray(start + 1, start + 1 + width), y * width);
  }
  return { width, height, palette, indices };
}
