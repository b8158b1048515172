#pragma once
// For headers that declare a component's binding list.
namespace engine {
template <class C> class Binder;
}
