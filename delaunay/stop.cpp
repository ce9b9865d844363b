// Raising and printing the mesher's error pairs (their fixed texts are in stop.h).
#include "delaunay/stop.h"

#include <cstdio>

namespace delaunay {
using namespace kit;

void stop(Pair pair, const std::string& what) { throw Stop(pair, "", what); }

void print_pair(Pair pair, FILE* console)
{
    const PairText& p = pair_text[static_cast<int>(pair)];
    std::fprintf(console, "%s\n%s\n", p.routine, p.reason);
}

}  // namespace delaunay
