// Per-thread scratch memory for the stages, kept on the heap.
#pragma once

#include <cstdlib>
#include <memory>
#include <new>

// The scratch block of type T of the calling thread, made on first use and
// freed when the thread ends. It starts zeroed, like a thread-local array,
// but it comes from calloc: a large block is mapped fresh, so only the pages
// a glyph touches become resident, where a thread-local array would be
// zeroed in full by every thread that starts.
template <class T>
T& threadScratch() {
    struct Free {
        void operator()(T* block) const { std::free(block); }
    };
    thread_local std::unique_ptr<T, Free> block;
    if (!block) {
        block.reset(static_cast<T*>(std::calloc(1, sizeof(T))));
        if (!block) throw std::bad_alloc();
    }
    return *block;
}
