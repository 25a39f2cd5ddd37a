// Linked into the browser build as an emscripten JavaScript library (--js-library): two of
// emscripten's functions, answered without waits that hold up the game's first frame.
mergeInto(LibraryManager.library, {
  // SDL's renderer compiles its eighteen shaders as it is made and asks after each whether it
  // compiled. In the browser each such question is a round trip that waits for the GPU process
  // to finish the compile, a couple of milliseconds apiece on a phone's emulated GPU, all of
  // them on the way to the first frame. A shader that does not compile fails the link of every
  // program made with it, and SDL asks after each link (answered here in earnest) and reports
  // the failure: so the compile is answered as done without asking, and the GPU process
  // compiles while the game goes on starting.
  emscripten_glGetShaderiv__deps: ["glGetShaderiv"],
  emscripten_glGetShaderiv__sig: "viii",
  emscripten_glGetShaderiv: function (shader, pname, p) {
    if (pname == 0x8b81 /* GL_COMPILE_STATUS */ && p) {
      HEAP32[p >> 2] = 1;
      return;
    }
    _glGetShaderiv(shader, pname, p);
  },

  // The page makes the canvas's WebGL context before the game starts, at the size SDL's
  // window then gives the canvas (web/boot.js). Each change of the canvas's width or height
  // makes the context's drawing buffer anew, some 10 ms apiece here: a set to the size the
  // canvas has is skipped. SDL's window checks whether the page sizes the canvas with its
  // stylesheet by setting it to 1x1 and reading its CSS size back: where a copy of the canvas
  // at 1x1 lays out as large as the canvas, the CSS size read back is the same without the
  // set, which is left out too (SDL then sets the size it wants).
  emscripten_set_canvas_element_size__deps: ["$findCanvasEventTarget"],
  emscripten_set_canvas_element_size__sig: "iiii",
  emscripten_set_canvas_element_size: function (target, width, height) {
    var canvas = findCanvasEventTarget(target);
    if (!canvas) {
      return {{{ cDefine("EMSCRIPTEN_RESULT_UNKNOWN_TARGET") }}};
    }
    if (canvas.width == width && canvas.height == height) {
      return {{{ cDefine("EMSCRIPTEN_RESULT_SUCCESS") }}};
    }
    if (width == 1 && height == 1 && canvas.parentNode) {
      var probe = canvas.cloneNode(false);
      probe.width = 1;
      probe.height = 1;
      canvas.after(probe);
      var small = probe.getBoundingClientRect();
      probe.remove();
      var now = canvas.getBoundingClientRect();
      if (small.width == now.width && small.height == now.height) {
        return {{{ cDefine("EMSCRIPTEN_RESULT_SUCCESS") }}};
      }
    }
    canvas.width = width;
    canvas.height = height;
    return {{{ cDefine("EMSCRIPTEN_RESULT_SUCCESS") }}};
  },
});
