// Reads the 8-bit RGB or RGBA, non-interlaced PNG files that Chromium's screenshots are, into
// { width, height, channels, pixels }.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  let offset = 8; // the signature
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error('unsupported PNG layout');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return { width, height, channels, pixels };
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
