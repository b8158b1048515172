#pragma once
// The coroutine types, from <coroutine> where the standard library has it
// (g++) and from <experimental/coroutine> where it does not yet (the web
// build's libc++), so the routines are written once.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
