// Decodes one atlas picture (the page sends its address) into the pixels the game reads:
// ARGB8888 words, B, G, R, A in memory. Each page gets a worker of its own, so the pages
// decode side by side and the page's main thread stays free for the game's start.
"use strict";

// Where the browser has an image decoder of its own (WebCodecs), its frame is copied out as
// BGRA with no canvas between: nothing premultiplied, no bytes swapped in script. The frame
// may be in YUV; the copy converts it. Null when the browser cannot do that. The type is the
// picture's own, not the response's: a server that labels it as bytes (application/octet-
// stream) would otherwise send every page down the canvas's path, half as fast again.
async function decodeWithImageDecoder(blob) {
  if (typeof ImageDecoder === "undefined" || !(await ImageDecoder.isTypeSupported("image/webp"))) {
    return null;
  }
  const decoder = new ImageDecoder({
    data: blob.stream(),
    type: "image/webp",
    premultiplyAlpha: "none",
    colorSpaceConversion: "none",
  });
  try {
    const { image: frame } = await decoder.decode();
    try {
      const options = { format: "BGRA" };
      const pixels = new Uint8Array(frame.allocationSize(options));
      await frame.copyTo(pixels, options);
      return pixels.byteLength === frame.displayWidth * frame.displayHeight * 4 ? pixels.buffer : null;
    } finally {
      frame.close();
    }
  } catch {
    return null;
  } finally {
    decoder.close();
  }
}

// Through a canvas: drawn from the decoded bitmap and read back as RGBA.
async function decodeWithCanvas(blob) {
  const bitmap = await createImageBitmap(blob, { premultiplyAlpha: "none", colorSpaceConversion: "none" });
  const { width, height } = bitmap;
  // A canvas in memory (willReadFrequently) reads back without a trip through the GPU. It
  // keeps colours premultiplied, which changes only pixels almost transparent, and those by
  // less than one step once blended.
  const context = new OffscreenCanvas(width, height).getContext("2d", { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  const pixels = context.getImageData(0, 0, width, height).data;
  // RGBA bytes become ARGB8888 words: red and blue swap.
  const words = new Uint32Array(pixels.buffer, pixels.byteOffset, pixels.byteLength / 4);
  for (let i = 0; i < words.length; ++i) {
    const p = words[i];
    words[i] = (p & 0xff00ff00) | ((p & 0xff) << 16) | ((p >>> 16) & 0xff);
  }
  return pixels.buffer;
}

// A page shipped as parts is joined by the worker of its first part, which the others send
// their pixels to straight: the whole page's buffer is made and the parts copied in here, as
// soon as the last part is decoded, not on the page's main thread, which is running the
// game's start by then (and would pass the parts on only once that is over).
function joinParts(parts) {
  const page = new Uint8Array(parts.reduce((bytes, part) => bytes + part.byteLength, 0));
  let at = 0;
  for (const part of parts) {
    page.set(new Uint8Array(part), at);
    at += part.byteLength;
  }
  return page.buffer;
}

async function decode(address) {
  const response = await fetch(address);
  if (!response.ok) {
    throw new Error(response.status + " " + response.statusText);
  }
  const blob = await response.blob();
  const pixels = await decodeWithImageDecoder(blob);
  return pixels ? { pixels, decoder: "ImageDecoder" } : { pixels: await decodeWithCanvas(blob), decoder: "canvas" };
}

// The page sends the picture's address and either the port to send its pixels to (a later
// part of a page) or the ports the later parts' pixels come from. It is told when the picture
// is decoded, then given the page's pixels (moved, not copied) by the first part's worker.
onmessage = async ({ data: { address, sendTo, partsFrom = [] } }) => {
  try {
    const { pixels, decoder } = await decode(address);
    // When, on the page's clock: the page may take the message much later, after a long task.
    const decodedAt = performance.timeOrigin + performance.now();
    if (sendTo) {
      sendTo.postMessage(pixels, [pixels]);
      postMessage({ decoder, decodedAt });
      return;
    }
    postMessage({ decoder, decodedAt });
    const rest = await Promise.all(partsFrom.map((port) => new Promise((arrived) => (port.onmessage = ({ data }) => arrived(data)))));
    const page = rest.length > 0 ? joinParts([pixels, ...rest]) : pixels;
    postMessage({ pixels: page }, [page]);
  } catch (error) {
    postMessage({ error: address + ": " + (error.message || error) });
  }
};
