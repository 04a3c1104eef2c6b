// The calculator's canvas in the browser: the window's surface at the pixel
// ratio of its time (drawn anew, sharp, at another one), the pictures'
// off-screen canvases, and the drawing calls the calculator makes on them
// (rectangles, rows of pixels, text in the font's cells, lines, ellipses, the
// background rings kept once). It lays nothing out and decides nothing about
// when to paint.
import { $, CLIENT_HEIGHT, CLIENT_WIDTH, FONT, decoder, fromBase64, isTouch, session, view } from './shared.js';

const WINDOW_HANDLE = 1;

const surface = $('surface');
const canvases = new Map();
let nextHandle = WINDOW_HANDLE + 1;
let cell = 7;  // pixels per character cell, as the desktop's hinted font advances
let ascent = 11;

const css = (rgb) => '#' + (rgb | 0x1000000).toString(16).slice(1);

// Device pixels per client pixel: the screen's, times the touch layout's
// scale, times the zoom (the window layout only: the touch layout is scaled
// to the screen's width already).
export const surfaceRatio = () => (window.devicePixelRatio || 1) * view.stageScale * (isTouch() ? 1 : view.zoom);

export function measureFont() {
  const ctx = document.createElement('canvas').getContext('2d');
  ctx.font = FONT;
  const m = ctx.measureText('0');
  // The desktop's hinted font advances whole pixels and rounds its ascent up.
  cell = Math.round(m.width) || 7;
  ascent = Math.ceil(m.fontBoundingBoxAscent || 11);
}

function windowEntry() {
  const ratio = surfaceRatio();
  const entry = canvases.get(WINDOW_HANDLE);
  if (entry && entry.ratio === ratio) return entry;
  surface.width = Math.round(CLIENT_WIDTH * ratio);
  surface.height = Math.round(CLIENT_HEIGHT * ratio);
  const ctx = surface.getContext('2d', { alpha: false });
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  const fresh = { canvas: surface, ctx, ratio, rings: null };
  canvases.set(WINDOW_HANDLE, fresh);
  return fresh;
}

const entryOf = (handle) => (handle === WINDOW_HANDLE ? windowEntry() : canvases.get(handle));

// A picture's canvas taken off the list, or null: it is the caller's now.
export function takeCanvas(handle) {
  const entry = canvases.get(handle);
  canvases.delete(handle);
  return entry ? entry.canvas : null;
}

// What the calculator calls (src/web/web_canvas.cpp).
export const canvasCalls = {
  bytesToString: (ptr, length) => decoder.decode(session.M.HEAPU8.subarray(ptr, ptr + length)),

  createCanvas: (width, height) => {
    // Beyond what browsers draw reliably, the picture is refused like a failed allocation.
    if (width > 16384 || height > 16384 || width * height > 64e6) return 0;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d', { alpha: false });
    if (!ctx) return 0;
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, width, height);
    const handle = nextHandle++;
    canvases.set(handle, { canvas, ctx, ratio: 1 });
    return handle;
  },
  releaseCanvas: (handle) => { canvases.delete(handle); },
  // A picture's PNG at once: zeltoBatch's --picture-out runs without waiting.
  canvasPng: (handle) => {
    const entry = canvases.get(handle);
    const url = entry ? entry.canvas.toDataURL('image/png') : '';
    return url.startsWith('data:image/png;base64,') ? fromBase64(url.slice(url.indexOf(',') + 1)) : null;
  },
  // A picture handed over for good (the diagram panel's download).
  takeCanvas,
  canvasRatio: (handle) => entryOf(handle).ratio,

  fillRect: (handle, x, y, w, h, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.fillStyle = css(rgb);
    ctx.fillRect(x, y, w, h);
  },

  // Rows of device pixels: x, y, length, ...
  fillSpans: (handle, spans, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = css(rgb);
    for (let i = 0; i < spans.length; i += 3) ctx.fillRect(spans[i], spans[i + 1], spans[i + 2], 1);
    ctx.restore();
  },

  // One character per cell, its cell's top-left corner at (x, y).
  drawText: (handle, x, y, text, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.font = FONT;
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = css(rgb);
    let i = 0;
    for (const ch of text) ctx.fillText(ch, x + cell * i++, y + ascent);
  },
  textWidth: (handle, text) => [...text].length * cell,

  line: (handle, x0, y0, x1, y1, width, rgb) => {
    const { ctx } = entryOf(handle);
    const o = width % 2 ? 0.5 : 0;
    ctx.strokeStyle = css(rgb);
    ctx.lineWidth = width;
    ctx.lineCap = width > 1 ? 'round' : 'square';
    ctx.lineJoin = 'round';
    ctx.beginPath();
    ctx.moveTo(x0 + o, y0 + o);
    ctx.lineTo(x1 + o, y1 + o);
    ctx.stroke();
  },

  strokeEllipse: (handle, x, y, w, h, width, rgb) => {
    const { ctx } = entryOf(handle);
    ctx.strokeStyle = css(rgb);
    ctx.lineWidth = width;
    ctx.beginPath();
    ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
    ctx.stroke();
  },

  // The background rings are drawn once per pixel ratio and kept.
  keepRings: () => {
    const entry = windowEntry();
    const copy = document.createElement('canvas');
    copy.width = surface.width;
    copy.height = surface.height;
    copy.getContext('2d').drawImage(surface, 0, 0);
    entry.rings = copy;
  },
  restoreRings: (top, bottom) => {
    const entry = windowEntry();
    if (!entry.rings) return false;
    const r = entry.ratio;
    const y = Math.round(top * r);
    const h = Math.round(bottom * r) - y;
    entry.ctx.save();
    entry.ctx.setTransform(1, 0, 0, 1, 0, 0);
    entry.ctx.drawImage(entry.rings, 0, y, surface.width, h, 0, y, surface.width, h);
    entry.ctx.restore();
    return true;
  },
};
