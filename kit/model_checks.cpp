// Elements without area, materials that cannot exist.
#include "kit/model_checks.h"

#include <charconv>
#include <cmath>
#include <string>

#include "kit/failure.h"

namespace kit {

void check_element_det(double det, int e, const int* nodes, const char* file)
{
    if (det == 0.0 || !std::isfinite(det))
        fail(Status::model, file,
             strf("element %d: nodes %d %d %d enclose no area", e + 1, nodes[0], nodes[1], nodes[2]));
}

namespace {

// A value as it was typed, near enough: the shortest text that reads back as it,
// so that 0.5000001 is not shown as 0.5.
std::string as_typed(double v)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

void above_zero(Scanner& sc, int i, const char* what, double v)
{
    if (v > 0) return;
    sc.at("material record", i + 1);
    sc.refuse(strf("%s %s is not above zero", what, as_typed(v).c_str()));
}

}  // namespace

void check_structural_material(Scanner& sc, const ModelRecords& r, int i)
{
    const double* v = r.materials[i].values;
    above_zero(sc, i, "Young's modulus", v[0]);
    // nu = 0.5 (incompressible) still gives a plane-stress stiffness; at -1 it would divide by zero
    if (!(v[1] > -1 && v[1] <= 0.5)) {
        sc.at("material record", i + 1);
        sc.refuse(strf("Poisson's ratio %s is not in (-1, 0.5]", as_typed(v[1]).c_str()));
    }
    above_zero(sc, i, "the thickness", v[2]);
}

void check_conductivity(Scanner& sc, const ModelRecords& r, int i)
{
    above_zero(sc, i, "the conductivity", r.materials[i].values[0]);
}

void refuse_impossible_materials(Scanner& sc, const ModelRecords& r)
{
    for (int i = 0; i < r.counts[count_nm]; ++i) check_structural_material(sc, r, i);
}

}  // namespace kit
