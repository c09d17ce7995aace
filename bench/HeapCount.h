#pragma once

#include <cstddef>

namespace rastrel::bench {

// The bytes the program holds through operator new now, and the most it has
// held since the last ResetHeapPeak (the benchmark replaces the global
// operator new and delete to count them; memory taken with malloc, such as a
// QImage's pixels, is not counted).
std::size_t HeapNow();
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace rastrel::bench
