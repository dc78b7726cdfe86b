// Reads 8-bit RGB and RGBA PNG files (what the game's screenshots and Chromium's are), and
// compares two pictures as a person would see them: by their mean difference and by how much
// of the picture differs plainly.
import {inflateSync} from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], color = body[9], interlace = body[12];
      channels = {2: 3, 6: 4}[color];
      if (depth !== 8 || !channels || interlace) throw new Error('an unsupported PNG layout');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4, 255);
  const line = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let value = row[i];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = value & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let k = 0; k < channels; ++k) pixels[(y * width + x) * 4 + k] = line[x * channels + k];
    line.copy(previous);
  }
  return {width, height, pixels};
}

// The mean difference of the colour channels (0-255) and the share of pixels whose colour
// differs by more than `plain` in some channel.
export function comparePictures(a, b, plain = 64) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`the pictures differ in size: ${a.width}x${a.height}, ${b.width}x${b.height}`);
  let sum = 0, differing = 0;
  const count = a.width * a.height;
  for (let i = 0; i < count; ++i) {
    let most = 0;
    for (let k = 0; k < 3; ++k) {
      const d = Math.abs(a.pixels[i * 4 + k] - b.pixels[i * 4 + k]);
      sum += d;
      most = Math.max(most, d);
    }
    if (most > plain) ++differing;
  }
  return {mean: sum / (count * 3), differing: differing / count};
}
