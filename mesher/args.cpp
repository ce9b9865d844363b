// Conversion and checks of the mesher's arguments.
#include "mesher/args.h"

#include <climits>

#include "kit/failure.h"
#include "mesher/tables.h"

namespace mesher {
using namespace kit;

int convert_argument(const char* text, bool* digits)
{
    const char* s = text;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
    bool negative = *s == '-';
    if (*s == '+' || *s == '-') ++s;
    *digits = *s >= '0' && *s <= '9';
    long long v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + (*s - '0');
        if (v > INT_MAX) v = static_cast<long long>(INT_MAX) + 1;  // keeps the sum bounded
    }
    if (negative) return v > INT_MAX ? INT_MIN : static_cast<int>(-v);
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

namespace {

[[noreturn]] void refuse(const MeshConfig& cfg, FILE* out, const std::string& why)
{
    std::fputs(cfg.usage, out);
    fail(Status::usage, "", why);
}

}  // namespace

MeshArgs read_arguments(const MeshConfig& cfg, int argc, const char* const* argv, FILE* out)
{
    MeshArgs a;
    if (argc < 2) refuse(cfg, out, "the partition_number is missing");
    if (cfg.takes_mesh_type && argc < 3) refuse(cfg, out, "the mesh_type is missing");

    bool digits;
    a.n = convert_argument(argv[1], &digits);
    if (!digits) refuse(cfg, out, strf("the partition_number '%s' is not a number", argv[1]));
    if (a.n < 1) refuse(cfg, out, strf("the partition_number %d is below 1", a.n));
    // more cells than the tables hold: a caller that goes on (pelmiro_const 21 0 &&
    // nalvik_tri) must not take the earlier mesh for this one
    if (a.n > max_partition) refuse(cfg, out, strf("the partition_number %d is over %d", a.n, max_partition));
    if (cfg.takes_mesh_type) {
        // text without leading digits reads as 0, triangles, as the mesher has always
        // converted it; only a number other than 0 and 1 is refused
        a.mesh_type = convert_argument(argv[2], &digits);
        if (a.mesh_type != 0 && a.mesh_type != 1)
            refuse(cfg, out, strf("the mesh_type '%s' is neither 0 (triangles) nor 1 (quadrilaterals)", argv[2]));
    }
    return a;
}

}  // namespace mesher
