// Materials that cannot exist: a modulus or a thickness not above zero, a
// Poisson's ratio outside (-1, 0.5], a conductivity not above zero. Each solver
// that reads one refuses it (status 2) naming the file and the material record,
// and every file on disk stays as the good run before left it. Analysed, such a
// material gave a bar pulled by +1 a displacement of -1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "refusals.h"

namespace {

// A unit square held on its left edge and pulled by 0.5 at each right node,
// as two triangles or one quadrilateral; its material record is `material`.
std::string pulled_square(bool quad, const std::string& material)
{
    return std::string(quad ? "4 1 1 2 2\n" : "4 1 2 2 2\n") + "1 0 0\n2 1 0\n3 1 1\n4 0 1\n" + material +
           (quad ? "1 1 2 3 4 1\n" : "1 1 2 3 1\n2 1 3 4 1\n") + "1 1 1 0 0\n4 1 1 0 0\n2 0.5 0\n3 0.5 0\n";
}

// Material record 1 made impossible in each way; nu_far_out as it is typed and printed.
std::vector<Refusal> impossible(bool quad, const char* file, const std::string& nu_far_out)
{
    auto square = [quad](const std::string& m) { return pulled_square(quad, m); };
    const std::string at = std::string(file) + ": material record 1: ";
    return {
        {"negative modulus", square("1 -1000 0.3 1\n"), 2, at + "Young's modulus -1000 is not above zero"},
        {"no modulus", square("1 0 0.3 1\n"), 2, at + "Young's modulus 0 is not above zero"},
        {"negative thickness", square("1 1000 0.3 -1\n"), 2, at + "the thickness -1 is not above zero"},
        {"no thickness", square("1 1000 0.3 0\n"), 2, at + "the thickness 0 is not above zero"},
        {"Poisson's ratio far out", square("1 1000 " + nu_far_out + " 1\n"), 2,
         at + "Poisson's ratio " + nu_far_out + " is not in (-1, 0.5]"},
        {"Poisson's ratio just over a half", square("1 1000 0.5000001 1\n"), 2,
         at + "Poisson's ratio 0.5000001 is not in (-1, 0.5]"},
        {"Poisson's ratio -1", square("1 1000 -1 1\n"), 2, at + "Poisson's ratio -1 is not in (-1, 0.5]"},
    };
}

}  // namespace

TEST(Materials, ThePlaneStressSolversRefuseAMaterialThatCannotExist)
{
    for (bool quad : {false, true}) {
        std::vector<Refusal> cases = impossible(quad, "nalvik.txt", "1.5");
        // the elements may name any record: a second one is checked as well
        std::string two = pulled_square(quad, "1 1000 0.3 1\n2 1000 0.3 -2\n");
        two.replace(0, 9, quad ? "4 2 1 2 2" : "4 2 2 2 2");
        cases.push_back({"second record", two, 2, "nalvik.txt: material record 2: the thickness -2 is not above zero"});
        // an incompressible material and an auxetic one exist
        expect_refusals(quad ? "nalvik_quad" : "nalvik_tri", "nalvik.txt", pulled_square(quad, "1 1000 0.5 1\n"),
                        cases);
        expect_refusals(quad ? "nalvik_quad" : "nalvik_tri", "nalvik.txt", pulled_square(quad, "1 1000 -0.9 1\n"),
                        {cases[0]});
    }
}

TEST(Materials, TombrelRefusesAMaterialThatCannotExist)
{
    const std::vector<std::pair<std::string, std::string>> beside = {
        {"init_heat.txt", "20 0 1e-3\n"},
        {"result_brundel.txt", "1 70 0.0\n2 70 0.0\n3 70 0.0\n4 70 0.0\n"}};
    expect_refusals("tombrel", "nalvik.txt", pulled_square(false, "1 1000 0.3 1\n"),
                    impossible(false, "nalvik.txt", "3"), {}, beside);
}

TEST(Materials, BrundelRefusesAConductivityNotAboveZero)
{
    // the last record is the one conductivity of every element
    const std::string good = pulled_square(false, "1 1.5 0 0\n");
    std::string two = pulled_square(false, "1 1.5 0 0\n2 -1.5 0 0\n");
    two.replace(0, 9, "4 2 2 2 2");
    const std::vector<Refusal> cases = {
        {"negative conductivity", pulled_square(false, "1 -1.5 0 0\n"), 2,
         "brundel.txt: material record 1: the conductivity -1.5 is not above zero"},
        {"no conductivity", pulled_square(false, "1 0 0 0\n"), 2,
         "brundel.txt: material record 1: the conductivity 0 is not above zero"},
        {"the last record", two, 2, "brundel.txt: material record 2: the conductivity -1.5 is not above zero"},
    };
    expect_refusals("brundel_tri", "brundel.txt", good, cases);
}
