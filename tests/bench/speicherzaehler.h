#pragma once
// The peak of the memory that operator new hands out, for benchmarks that
// measure how much memory reading a file takes beside the file's size. Include
// it in one file of a benchmark: it replaces the global operator new and delete.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace speicherzaehler {

inline std::atomic<std::size_t> belegt{0};
inline std::atomic<std::size_t> spitze{0};

// Starts a new peak from what is held now.
inline void neueSpitze() { spitze = belegt.load(); }
// The most held at once since neueSpitze, beyond what was held then.
inline std::size_t spitzeSeit(std::size_t anfang) { return spitze.load() - anfang; }

inline void* hole(std::size_t groesse) {
    // The size in front of the block, so that delete knows it.
    auto* block = static_cast<std::max_align_t*>(std::malloc(groesse + sizeof(std::max_align_t)));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = groesse;
    const std::size_t jetzt = belegt += groesse;
    for (std::size_t alt = spitze; jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt);) {
    }
    return block + 1;
}

inline void gib(void* zeiger) {
    if (!zeiger) return;
    auto* block = static_cast<std::max_align_t*>(zeiger) - 1;
    belegt -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace speicherzaehler

void* operator new(std::size_t groesse) { return speicherzaehler::hole(groesse); }
void* operator new[](std::size_t groesse) { return speicherzaehler::hole(groesse); }
void operator delete(void* zeiger) noexcept { speicherzaehler::gib(zeiger); }
void operator delete[](void* zeiger) noexcept { speicherzaehler::gib(zeiger); }
void operator delete(void* zeiger, std::size_t) noexcept { speicherzaehler::gib(zeiger); }
void operator delete[](void* zeiger, std::size_t) noexcept { speicherzaehler::gib(zeiger); }
