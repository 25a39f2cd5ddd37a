// Linked into the browser build as an emscripten JavaScript library (--js-library).
//
// SDL's renderer compiles its eighteen shaders as it is made and asks after each whether it
// compiled. In the browser each such question is a round trip that waits for the GPU process
// to finish the compile, a couple of milliseconds apiece on a phone's emulated GPU, all of them
// on the way to the first frame. A shader that does not compile fails the link of every program
// made with it, and SDL asks after each link (answered here in earnest) and reports the
// failure: so the compile is answered as done without asking, and the GPU process compiles
// while the game goes on starting.
mergeInto(LibraryManager.library, {
  emscripten_glGetShaderiv__deps: ["glGetShaderiv"],
  emscripten_glGetShaderiv__sig: "viii",
  emscripten_glGetShaderiv: function (shader, pname, p) {
    if (pname == 0x8b81 /* GL_COMPILE_STATUS */ && p) {
      HEAP32[p >> 2] = 1;
      return;
    }
    _glGetShaderiv(shader, pname, p);
  },
});
