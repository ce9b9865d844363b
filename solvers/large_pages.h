// Large pages for the global stiffness table: the elimination writes nearly all
// of its 72 MB, and a page fault per 2 MB costs far less than one per 4 KB.
#pragma once
#include <cstddef>

namespace solvers {

constexpr std::size_t large_page = std::size_t{1} << 21;

// Asks for large pages under a table aligned to large_page, before its first
// use; where the system does not offer them the table keeps its small pages.
void prefer_large_pages(void* table, std::size_t bytes);

}  // namespace solvers
