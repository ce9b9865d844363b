// Large pages for the global stiffness table, where Linux offers them.
#include "solvers/large_pages.h"

#include <sys/mman.h>

namespace solvers {

void prefer_large_pages(void* table, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    // advice only: a refusal leaves the small pages, which work the same
    (void)madvise(table, bytes, MADV_HUGEPAGE);
#else
    (void)table;
    (void)bytes;
#endif
}

}  // namespace solvers
