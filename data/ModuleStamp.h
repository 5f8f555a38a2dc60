#pragma once

#include <cstdint>

// The program loads parts of itself as modules (the formats, the window). Program and module come from one
// build, so C++ types cross a module's table; the table opens with this stamp, which the loader checks
// before it calls anything, so a module of another version is refused instead of run.

// An FNV-1a hash of the size and alignment of every type given, in order.
template <class... Types>
[[nodiscard]] constexpr std::uint64_t LayoutFingerprint() {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xFF;
            hash *= 1099511628211ULL;
        }
    };
    (mix(sizeof(Types)), ...);
    (mix(alignof(Types)), ...);
    return hash;
}

// Begins every module's table, in this shape whatever else changes, so the loader can always read it.
struct ModuleStamp {
    std::uint32_t abi = 0;    // a number raised by hand when the table's meaning changes
    std::uint64_t layout = 0; // the LayoutFingerprint of the types that cross, as the module was built
};
