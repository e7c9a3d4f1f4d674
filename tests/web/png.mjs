// Reads the non-interlaced PNG files the tests meet into { width, height, channels, pixels }:
// 8-bit RGB or RGBA (Chromium's screenshots, the generated content) and palette pictures of 1
// to 8 bits (the browser's palette-reduced copies), which come out as RGBA.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  let offset = 8; // the signature
  let width = 0, height = 0, depth = 0, colour = 0;
  let palette = null;
  let transparency = null;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      [depth, colour] = body.subarray(8, 10);
      const interlace = body[12];
      const known = colour === 3 ? [1, 2, 4, 8].includes(depth) : depth === 8 && (colour === 2 || colour === 6);
      if (!known || interlace !== 0) throw new Error('unsupported PNG layout');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'tRNS') {
      transparency = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const samples = { 2: 3, 3: 1, 6: 4 }[colour];
  const bpp = Math.max(1, (samples * depth) >> 3); // bytes a filter steps back
  const raw = inflateSync(Buffer.concat(data));
  const stride = Math.ceil((width * samples * depth) / 8);
  const lines = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= bpp ? lines[y * stride + x - bpp] : 0;
      const b = y > 0 ? lines[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? lines[(y - 1) * stride + x - bpp] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      lines[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  if (colour !== 3) return { width, height, channels: samples, pixels: lines };
  const pixels = Buffer.alloc(width * height * 4);
  const mask = (1 << depth) - 1;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const bit = x * depth;
      const entry = (lines[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & mask;
      const o = (y * width + x) * 4;
      pixels[o] = palette[entry * 3];
      pixels[o + 1] = palette[entry * 3 + 1];
      pixels[o + 2] = palette[entry * 3 + 2];
      pixels[o + 3] = transparency && entry < transparency.length ? transparency[entry] : 255;
    }
  return { width, height, channels: 4, pixels };
}

// Number of different colours in the rectangle (a blank or one-colour canvas has one).
export function distinctColours(image, { left = 0, top = 0, width = image.width, height = image.height } = {}) {
  const seen = new Set();
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x) {
      const i = (y * image.width + x) * image.channels;
      seen.add((image.pixels[i] << 16) | (image.pixels[i + 1] << 8) | image.pixels[i + 2]);
    }
  return seen.size;
}

// Mean absolute difference of two same-sized pictures over the rectangle, 0 to 255.
export function meanDifference(first, second, { left = 0, top = 0, width = first.width, height = first.height } = {}) {
  let sum = 0;
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x)
      for (let k = 0; k < 3; ++k) {
        const i = (y * first.width + x) * first.channels + k;
        const j = (y * second.width + x) * second.channels + k;
        sum += Math.abs(first.pixels[i] - second.pixels[j]);
      }
  return sum / (width * height * 3);
}
