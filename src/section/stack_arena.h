#pragma once

// Small vectors whose elements live in a buffer on the stack, falling back to the heap when
// the buffer is full. Some standard libraries the core is built with lack
// <memory_resource>; there the vectors use the heap.

#include <cstddef>
#include <vector>

#if __has_include(<memory_resource>)
#include <memory_resource>

using StackArena = std::pmr::monotonic_buffer_resource;
template <class T>
using ArenaVector = std::pmr::vector<T>;

#else

class StackArena {
public:
    StackArena(void* /*buffer*/, std::size_t /*size*/) { }
};

template <class T>
class ArenaVector : public std::vector<T> {
public:
    using std::vector<T>::vector;
    explicit ArenaVector(StackArena* /*arena*/) { }
};

#endif
