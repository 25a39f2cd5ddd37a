#pragma once

// The C++20 coroutine library under one name, platform::coroutine. Some standard libraries the
// game is built with (the browser build's libc++) still ship it only as the Coroutines TS in
// <experimental/coroutine>; the compiler accepts either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform {
namespace coroutine = std;
} // namespace platform
#else
#include <experimental/coroutine>
namespace platform {
namespace coroutine = std::experimental;
} // namespace platform
#endif
