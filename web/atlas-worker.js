// Decodes one atlas picture (the page sends its address) into the pixels the game reads:
// ARGB8888 words, B, G, R, A in memory. Each page gets a worker of its own, so the pages
// decode side by side and the page's main thread stays free for the game's start.
"use strict";

onmessage = async ({ data: address }) => {
  try {
    const response = await fetch(address);
    if (!response.ok) {
      throw new Error(address + ": " + response.status + " " + response.statusText);
    }
    const bitmap = await createImageBitmap(await response.blob(), {
      premultiplyAlpha: "none",
      colorSpaceConversion: "none",
    });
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
    postMessage({ pixels: pixels.buffer }, [pixels.buffer]);
  } catch (error) {
    postMessage({ error: String(error) });
  }
};
