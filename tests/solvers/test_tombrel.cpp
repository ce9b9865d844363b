// tombrel end to end: thermal stress states known from theory (no thermal
// load, free expansion, full restraint), the echo byte for byte, the layout of
// the five result files that korvanta reads, and refusals of broken input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "dense_solve.h"
#include "ebe_cases.h"
#include "refusals.h"

namespace {

// result_brundel.txt as brundel_tri writes it.
std::string brundel_rows(const std::vector<double>& t)
{
    std::string s;
    char buf[64];
    for (size_t i = 0; i < t.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%zu %e  0.0\n", i + 1, t[i]);
        s += buf;
    }
    return s;
}

// Two cells on [0, 2] x [0, 1], E = 1, nu = 0, t = 1, the left edge held,
// 0.5 pulling on each right node: uniaxial stress 1, so u = x, v = 0.
const char* const two_cells =
    "6 1 4 2 2\n"
    "1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n6 2 1\n"
    "1 1 0 1\n"
    "1 1 2 5 1\n2 1 5 4 1\n3 2 3 6 1\n4 2 6 5 1\n"
    "1 1 1 0 0\n4 1 1 0 0\n"
    "3 0.5 0\n6 0.5 0\n";

// A distorted grid of 4 by 3 cells on [0, 2] x [0, 1.5], E = 1000, nu = 0.25,
// t = 0.5, numbered boundary first; every second triangle turned clockwise
// when asked.
Grid plate(bool mixed)
{
    Grid g = boundary_first_grid(4, 3, 2.0, 1.5, false);
    for (int j = 1; j < 3; ++j)
        for (int i = 1; i < 4; ++i) {
            auto& n = g.model.nodes[g.at(i, j) - 1];
            n.x += 0.07 * ((i * 7 + j * 3) % 5 - 2);
            n.y += 0.05 * ((i * 3 + j * 5) % 5 - 2);
        }
    if (mixed)
        for (size_t e = 1; e < g.model.elements.size(); e += 2) std::swap(g.model.elements[e].nodes[1], g.model.elements[e].nodes[2]);
    g.model.materials.push_back({1000.0, 0.25, 0.5});
    return g;
}

// The number of a result row "%d " + "%e " per value, or -1 when the row has
// another form: a decimal number, a blank, and `values` times a value with
// six decimals and a two- or three-digit exponent, each followed by a blank.
long row_number(const std::string& row, int values)
{
    size_t i = 0;
    auto digits = [&](size_t lo, size_t hi) {
        size_t start = i;
        while (i < row.size() && std::isdigit(static_cast<unsigned char>(row[i]))) ++i;
        return i - start >= lo && i - start <= hi;
    };
    auto take = [&](char c) { return i < row.size() && row[i] == c ? (++i, true) : false; };
    if (row.empty() || row[0] == '0' || !digits(1, 9) || !take(' ')) return -1;
    long number = std::stol(row);
    for (int k = 0; k < values; ++k) {
        take('-');
        if (!digits(1, 1) || !take('.') || !digits(6, 6) || !take('e')) return -1;
        if (!take('+') && !take('-')) return -1;
        if (!digits(2, 3) || !take(' ')) return -1;
    }
    return i == row.size() ? number : -1;
}

// tombrel's equations for a model of constant-strain triangles, assembled here
// from the element formulas and solved densely: Ke = |A| t Bt D B, the
// thermal forces |A| t Bt D eps0 with eps0 = alpha (T0 - Tm) in x and y taken
// off the nodal forces, x held at u where ix >= 1 and y at v where iy >= 1 (a
// later record of a node replacing an earlier one); one material, the last.
std::vector<double> tombrel_by_hand(const ModelText& m, const std::vector<double>& temps, double t0, double alpha)
{
    const int np = static_cast<int>(m.nodes.size());
    DenseSystem k(2 * np);
    const ModelText::Material mat = m.materials.back();
    const double c = mat.e / (1 - mat.nu * mat.nu);
    const double d[3][3] = {{c, mat.nu * c, 0}, {mat.nu * c, c, 0}, {0, 0, (1 - mat.nu) / 2 * c}};
    for (const auto& l : m.loads) {
        k.f[2 * l.node - 2] = l.fx;
        k.f[2 * l.node - 1] = l.fy;
    }
    for (const auto& b : m.bounds) {
        k.held[2 * b.node - 2] = b.ix >= 1;
        k.g[2 * b.node - 2] = b.u;
        k.held[2 * b.node - 1] = b.iy >= 1;
        k.g[2 * b.node - 1] = b.v;
    }
    for (const auto& el : m.elements) {
        double x[3], y[3], bm[3][6] = {};
        int dof[6];
        for (int a = 0; a < 3; ++a) {
            x[a] = m.nodes[el.nodes[a] - 1].x;
            y[a] = m.nodes[el.nodes[a] - 1].y;
            dof[2 * a] = 2 * el.nodes[a] - 2;
            dof[2 * a + 1] = 2 * el.nodes[a] - 1;
        }
        const double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
        for (int a = 0; a < 3; ++a) {
            double b = (y[(a + 1) % 3] - y[(a + 2) % 3]) / det, cc = (x[(a + 2) % 3] - x[(a + 1) % 3]) / det;
            bm[0][2 * a] = bm[2][2 * a + 1] = b;
            bm[1][2 * a + 1] = bm[2][2 * a] = cc;
        }
        const double at = std::fabs(det) / 2 * mat.t;
        const double tm = (temps[el.nodes[0] - 1] + temps[el.nodes[1] - 1] + temps[el.nodes[2] - 1]) / 3;
        const double e0 = alpha * (t0 - tm);
        const double s0[3] = {(d[0][0] + d[0][1]) * e0, (d[1][0] + d[1][1]) * e0, 0};
        for (int i = 0; i < 6; ++i) {
            k.f[dof[i]] -= at * (bm[0][i] * s0[0] + bm[1][i] * s0[1] + bm[2][i] * s0[2]);
            for (int j = 0; j < 6; ++j) {
                double kij = 0;
                for (int r = 0; r < 3; ++r)
                    for (int q = 0; q < 3; ++q) kij += bm[r][i] * d[r][q] * bm[q][j];
                k.at(dof[i], dof[j]) += at * kij;
            }
        }
    }
    k.factor();
    return k.solve();
}

struct ThermalRun {
    RunResult r;
    std::map<std::string, std::string> files;
};

// Runs tombrel in a fresh directory on a model, init_heat.txt and the node temperatures.
ThermalRun tombrel(const std::string& model, const std::string& init, const std::vector<double>& temps)
{
    Sandbox box;
    box.write("nalvik.txt", model);
    box.write("init_heat.txt", init);
    box.write("result_brundel.txt", brundel_rows(temps));
    ThermalRun run;
    run.r = box.run("tombrel");
    EXPECT_EQ(run.r.status, 0) << run.r.err;
    if (run.r.status == 0)
        for (const char* f : result_files) run.files[f] = box.read(f);
    return run;
}

}  // namespace

TEST(Tombrel, EchoByteForByte)
{
    // two cells on [0, 2] x [0, 1]; the temperatures show the "%3.2f" echo,
    // four nodes to a line and a line end after the last
    const char* const model =
        "6 2 4 3 1\n"
        "1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n6 2 1\n"
        "5 7 0.5 9\n6 1000 0.25 0.5\n"
        "1 1 2 5 1\n2 1 5 4 1\n3 2 3 6 1\n4 2 6 5 1\n"
        "1 1 1 0 0\n4 1 0 0 0\n4 1 -1 0 0\n"
        "3 2.5 -1\n";
    ThermalRun run = tombrel(model, "20 3 1e-5\n", {-5.5, 1234.567, 0.004, 7, 99.999, 3.14159});
    const std::string head =
        "6  2  4  3  1\n"
        "5     7.000000 0.500000 9.000000\n"
        "6     1000.000000 0.250000 0.500000\n"
        "0    1 1    0.000000 0.000000\n"
        "3    1 0    0.000000 0.000000\n"
        "3    1 -1    0.000000 0.000000\n"
        "3    2.500000 -1.000000\n"
        "Initial Heat = 2.000000e+01\n"
        "Heat Ratio = 1.000000e-05\n"
        "Result Node Temp. = \n"
        "1 : -5.50,\t2 : 1234.57,\t3 : 0.00,\t4 : 7.00,\t\n"
        "5 : 100.00,\t6 : 3.14,\t\n";
    const std::string tail =
        "Read <result_nalvik_strain_elm.txt>\n"
        "write_file_name = result_nalvik_strain.txt\n"
        "Read <result_nalvik_stress_elm.txt>\n"
        "write_file_name = result_nalvik_stress.txt\n";
    const std::string& out = run.r.out;
    ASSERT_EQ(out.rfind(head, 0), 0u) << out;
    ASSERT_GE(out.size(), head.size() + tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
    LoopLine l = loop_line(out);
    EXPECT_GE(l.loops, 1);
    EXPECT_LE(l.eps, 1e-5);
    char line[80];
    std::snprintf(line, sizeof line, "\nloop=%d, eps=%e\n", l.loops, l.eps);
    EXPECT_EQ(head.size() + std::string(line).size() + tail.size(), out.size()) << out;
    EXPECT_EQ(run.r.err, "");
}

TEST(Tombrel, EveryNodeAtTheReferenceTemperatureLeavesTheLoadsAlone)
{
    ThermalRun run = tombrel(two_cells, "37.5 0 1e-3\n", std::vector<double>(6, 37.5));
    Rows disp = rows(run.files["result_nalvik.txt"], 2);
    ASSERT_EQ(disp.value.size(), 6u);
    const double expect_u[6] = {0, 1, 2, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(disp.value[i][0], expect_u[i], 1e-5) << "node " << i + 1;
        EXPECT_NEAR(disp.value[i][1], 0.0, 1e-5) << "node " << i + 1;
    }
    for (const char* f : {"result_nalvik_stress_elm.txt", "result_nalvik_stress.txt", "result_nalvik_strain_elm.txt"})
        for (const auto& v : rows(run.files[f], 3).value) {
            EXPECT_NEAR(v[0], 1.0, 1e-5) << f;
            EXPECT_NEAR(v[1], 0.0, 1e-5) << f;
            EXPECT_NEAR(v[2], 0.0, 1e-5) << f;
        }
}

TEST(Tombrel, UniformHeatingOfAPlateHeldOnlyAgainstRigidMotionIsFreeExpansion)
{
    // T - T0 = 50, alpha = 1e-3: ux = 0.05 x, uy = 0.05 y, and the written
    // (mechanical) strain and the stress vanish. Node (0, 0) is held both
    // ways, node (2, 0) in y only. A mesh mixing orientations gives the same.
    for (bool mixed : {false, true}) {
        Grid g = plate(mixed);
        g.model.bounds.push_back({g.at(0, 0), 1, 1, 0, 0});
        g.model.bounds.push_back({g.at(4, 0), 0, 1, 0, 0});
        std::vector<double> temps(g.model.nodes.size(), 70.0);
        ThermalRun run = tombrel(g.model.text(), "20 0 1e-3\n", temps);
        Rows disp = rows(run.files["result_nalvik.txt"], 2);
        ASSERT_EQ(disp.value.size(), g.model.nodes.size());
        for (size_t i = 0; i < disp.value.size(); ++i) {
            EXPECT_NEAR(disp.value[i][0], 0.05 * g.model.nodes[i].x, 1e-7) << mixed << " node " << i + 1;
            EXPECT_NEAR(disp.value[i][1], 0.05 * g.model.nodes[i].y, 1e-7) << mixed << " node " << i + 1;
        }
        for (const char* f : {"result_nalvik_strain_elm.txt", "result_nalvik_strain.txt"})
            for (const auto& v : rows(run.files[f], 3).value)
                for (double c : v) EXPECT_NEAR(c, 0.0, 1e-7) << mixed << " " << f;
        for (const char* f : {"result_nalvik_stress_elm.txt", "result_nalvik_stress.txt"})
            for (const auto& v : rows(run.files[f], 3).value)
                for (double c : v) EXPECT_NEAR(c, 0.0, 1e-4) << mixed << " " << f;
    }
}

TEST(Tombrel, DisplacementsOfAThermalLoadDoNotDependOnTheModulus)
{
    // with no nodal forces both K and the thermal forces are proportional to
    // E, so the displacements are not: E = 210000 (MPa) and E = 0.21 (the
    // same written in GPa) give the same field. 24 by 12 cells on [0, 2] x
    // [0, 1], numbered boundary first, the left edge clamped, T = 20 + 30 x +
    // 20 y^2 against T0 = 20.
    Grid g = boundary_first_grid(24, 12, 2.0, 1.0, false);
    for (int j = 0; j <= 12; ++j) g.model.bounds.push_back({g.at(0, j), 1, 1, 0, 0});
    std::vector<double> temps;
    for (const auto& n : g.model.nodes) temps.push_back(20 + 30 * n.x + 20 * n.y * n.y);
    std::vector<std::vector<double>> disp;
    for (double e : {210000.0, 0.21}) {
        g.model.materials = {{e, 0.3, 1.0}};
        ThermalRun run = tombrel(g.model.text(), "20 0 1.2e-5\n", temps);
        disp.push_back({});
        for (const auto& v : rows(run.files["result_nalvik.txt"], 2).value) disp.back().insert(disp.back().end(), v.begin(), v.end());
    }
    ASSERT_EQ(disp[0].size(), 2 * g.model.nodes.size());
    ASSERT_EQ(disp[1].size(), disp[0].size());
    double largest = 0;
    for (double u : disp[0]) largest = std::max(largest, std::fabs(u));
    // the free end grows by about alpha (T - T0) x: some 1e-3
    ASSERT_GT(largest, 5e-4);
    for (size_t i = 0; i < disp[0].size(); ++i)
        EXPECT_NEAR(disp[1][i], disp[0][i], 1e-6 * largest) << "node " << i / 2 + 1 << (i % 2 ? " y" : " x");
}

TEST(Tombrel, FullyRestrainedPlateCarriesTheThermalStress)
{
    // every node held at 0: nothing is left to solve (the search direction is
    // zero from the start), the strain written is alpha (T0 - T) = -0.05 and
    // sx = sy = E alpha (T0 - T) / (1 - nu) = -66.6667, txy = 0: compression
    // when heated
    Grid g = plate(false);
    for (size_t n = 1; n <= g.model.nodes.size(); ++n) g.model.bounds.push_back({int(n), 1, 1, 0, 0});
    std::vector<double> temps(g.model.nodes.size(), 70.0);
    ThermalRun run = tombrel(g.model.text(), "20 0 1e-3\n", temps);
    EXPECT_NE(run.r.out.find("\nloop=1, eps=0.000000e+00\n"), std::string::npos) << run.r.out;
    // 20 nodes: a line end after the twentieth, as after every fourth, and one more after the last
    EXPECT_NE(run.r.out.find("20 : 70.00,\t\n\n\nloop="), std::string::npos) << run.r.out;
    const double s = 1000.0 * 1e-3 * (20.0 - 70.0) / (1 - 0.25);
    for (const auto& v : rows(run.files["result_nalvik.txt"], 2).value) {
        EXPECT_EQ(v[0], 0.0);
        EXPECT_EQ(v[1], 0.0);
    }
    for (const char* f : {"result_nalvik_strain_elm.txt", "result_nalvik_strain.txt"}) {
        Rows strain = rows(run.files[f], 3);
        EXPECT_FALSE(strain.value.empty());
        for (const auto& v : strain.value) {
            EXPECT_NEAR(v[0], -0.05, 1e-9) << f;
            EXPECT_NEAR(v[1], -0.05, 1e-9) << f;
            EXPECT_EQ(v[2], 0.0) << f;
        }
    }
    for (const char* f : {"result_nalvik_stress_elm.txt", "result_nalvik_stress.txt"})
        for (const auto& v : rows(run.files[f], 3).value) {
            EXPECT_NEAR(v[0], s, 1e-4) << f;
            EXPECT_NEAR(v[1], s, 1e-4) << f;
            EXPECT_EQ(v[2], 0.0) << f;
        }
    for (const auto& kv : run.files) EXPECT_EQ(kv.second.find("nan"), std::string::npos) << kv.first;
}

TEST(Tombrel, ClampedPlateHeatedEvenlyCarriesTheFullThermalStress)
{
    // every edge node held both ways, every node heated alike: nothing moves,
    // and sx = sy = -E alpha dT / (1 - nu), txy = 0, in every element and at
    // every node. The elements' thermal forces cancel at each free node to
    // round-off (a few 1e-16 where each element brings 18 in the 10 by 10
    // plate), which is within the stop of the problem's size at the start:
    // the free displacements stay exactly 0. The 10 by 10 plate is the model
    // that showed the fault (E 210000, nu 0.3, alpha 1.2e-5, 20 to 70: -180);
    // a finer one in other values alike.
    struct Case { const char* what; std::string model, init, temps; double stress; };
    std::vector<Case> cases;
    const std::string dir = fixture_path("tombrel_clamped_heated/");
    cases.push_back({"10 by 10", read_file(dir + "nalvik.txt"), read_file(dir + "init_heat.txt"),
                     read_file(dir + "result_brundel.txt"), -180.0});
    {
        const int n = 30;
        Grid g = boundary_first_grid(n, n, 3.0, 2.0, false);
        g.model.materials.push_back({70000, 0.25, 2});
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                if (i == 0 || i == n || j == 0 || j == n) g.model.bounds.push_back({g.at(i, j), 1, 1, 0, 0});
        // 15 - 140 = -125 degrees: tension
        cases.push_back({"30 by 30, cooled", g.model.text(), "140 0 2.3e-5\n",
                         brundel_rows(std::vector<double>(g.model.nodes.size(), 15.0)), 70000 * 2.3e-5 * 125 / 0.75});
    }
    for (const Case& c : cases) {
        Sandbox box;
        box.write("nalvik.txt", c.model);
        box.write("init_heat.txt", c.init);
        box.write("result_brundel.txt", c.temps);
        RunResult r = box.run("tombrel");
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_EQ(loop_line(r.out).loops, 1) << c.what;
        const ModelText parsed = parse_model_text(c.model, 3);
        const size_t np = parsed.nodes.size(), ne = parsed.elements.size();
        Rows disp = rows(box.read("result_nalvik.txt"), 2);
        ASSERT_EQ(disp.value.size(), np) << c.what;
        for (size_t i = 0; i < np; ++i) {
            EXPECT_EQ(disp.value[i][0], 0.0) << c.what << ", node " << i + 1;
            EXPECT_EQ(disp.value[i][1], 0.0) << c.what << ", node " << i + 1;
        }
        const std::pair<const char*, size_t> files[] = {{"result_nalvik_stress_elm.txt", ne}, {"result_nalvik_stress.txt", np}};
        for (const auto& [f, count] : files) {
            Rows stress = rows(box.read(f), 3);
            ASSERT_EQ(stress.value.size(), count) << c.what << " " << f;
            for (size_t i = 0; i < stress.value.size(); ++i) {
                // as printed: seven digits
                EXPECT_NEAR(stress.value[i][0], c.stress, 5e-7 * std::fabs(c.stress)) << c.what << " " << f << " " << i + 1;
                EXPECT_NEAR(stress.value[i][1], c.stress, 5e-7 * std::fabs(c.stress)) << c.what << " " << f << " " << i + 1;
                EXPECT_EQ(stress.value[i][2], 0.0) << c.what << " " << f << " " << i + 1;
            }
        }
    }
}

TEST(Tombrel, DisplacementsMeetADenseSolveOfTheSameEquations)
{
    // loads, prescribed displacements other than zero, temperatures that vary
    // and (in the first plate) elements of both orientations: the displacements
    // written lie within 1e-6 of the largest of a dense solve of the same
    // equations, assembled in the test
    struct Case { const char* what; ModelText model; std::vector<double> temps; const char* init; double t0, alpha; };
    std::vector<Case> cases;
    {
        Grid g = plate(true);
        g.model.bounds.push_back({g.at(0, 0), 1, 1, 0, 0});
        g.model.bounds.push_back({g.at(0, 3), 1, 0, 0, 0});
        g.model.bounds.push_back({g.at(4, 0), 0, 1, 0, 0.002});
        g.model.loads.push_back({g.at(4, 3), 3.0, -2.0});
        std::vector<double> temps;
        for (const auto& n : g.model.nodes) temps.push_back(20 + 30 * n.x - 10 * n.y);
        cases.push_back({"mixed plate", g.model, temps, "20 0 1.2e-5\n", 20, 1.2e-5});
    }
    {
        Grid g = boundary_first_grid(16, 8, 2.0, 1.0, false);
        g.model.materials.push_back({210000, 0.3, 1});
        for (int j = 0; j <= 8; ++j) {
            g.model.bounds.push_back({g.at(0, j), 1, 1, 0, 0});
            g.model.bounds.push_back({g.at(16, j), 1, 0, 1e-4, 0});
        }
        g.model.loads.push_back({g.at(8, 8), 0, -500});
        std::vector<double> temps;
        for (const auto& n : g.model.nodes) temps.push_back(20 + 10 * n.x + 50 * n.y * n.y);
        cases.push_back({"strip held at both ends", g.model, temps, "25 0 1.2e-5\n", 25, 1.2e-5});
    }
    for (const Case& c : cases) {
        std::vector<double> expect = tombrel_by_hand(c.model, c.temps, c.t0, c.alpha);
        ThermalRun run = tombrel(c.model.text(), c.init, c.temps);
        Rows disp = rows(run.files["result_nalvik.txt"], 2);
        ASSERT_EQ(2 * disp.value.size(), expect.size()) << c.what;
        double largest = 0;
        for (double u : expect) largest = std::max(largest, std::fabs(u));
        ASSERT_GT(largest, 0.0);
        for (size_t i = 0; i < expect.size(); ++i)
            EXPECT_NEAR(disp.value[i / 2][i % 2], expect[i], 1e-6 * largest) << c.what << ", node " << i / 2 + 1 << (i % 2 ? " y" : " x");
    }
}

TEST(Tombrel, NodeInNoElementHeldBothWaysKeepsItsValuesAndZeroMeans)
{
    std::string model = two_cells;
    model.replace(0, 9, "7 1 4 3 2");
    model.insert(model.find("1 1 0 1\n"), "7 9 9\n");
    model.insert(model.find("3 0.5 0\n"), "7 1 1 0.25 -0.5\n");
    ThermalRun run = tombrel(model, "20 0 1e-3\n", {20, 30, 40, 50, 60, 70, 80});
    EXPECT_NE(run.files["result_nalvik.txt"].find("\n7 2.500000e-01 -5.000000e-01 \n"), std::string::npos);
    for (const char* f : {"result_nalvik_strain.txt", "result_nalvik_stress.txt"})
        EXPECT_NE(run.files[f].find("\n7 0.000000e+00 0.000000e+00 0.000000e+00 \n"), std::string::npos) << f;
}

TEST(Tombrel, TheIntegerOfInitHeatHasNoEffect)
{
    std::vector<double> temps = {20, 80, 140, 35, 90, 60};
    ThermalRun first = tombrel(two_cells, "20 0 1e-3\n", temps);
    for (const char* init : {"20 -7 1e-3", "20\n123456\n1.0E-3\n", "2.0e1\t99\t0.001"}) {
        ThermalRun other = tombrel(two_cells, init, temps);
        EXPECT_EQ(other.r.out, first.r.out) << init;
        EXPECT_TRUE(other.files == first.files) << init;
    }
}

TEST(Tombrel, ResultFilesHaveTheLayoutKorvantaReads)
{
    // a loaded and heated plate: displacement file np rows of two values,
    // element files ne rows, node files np rows of three, each row numbered
    // from 1 in order, "%d " then "%e " per value, then the line end
    Grid g = plate(false);
    g.model.bounds.push_back({g.at(0, 0), 1, 1, 0, 0});
    g.model.bounds.push_back({g.at(0, 3), 1, 0, 0, 0});
    g.model.loads.push_back({g.at(4, 3), 3.0, -2.0});
    std::vector<double> temps;
    for (const auto& n : g.model.nodes) temps.push_back(20 + 30 * n.x - 10 * n.y);
    ThermalRun run = tombrel(g.model.text(), "20 0 1.2e-5\n", temps);
    const size_t np = g.model.nodes.size(), ne = g.model.elements.size();
    struct Layout { const char* file; size_t rows; int values; };
    const Layout layouts[] = {
        {"result_nalvik.txt", np, 2},          {"result_nalvik_strain_elm.txt", ne, 3},
        {"result_nalvik_stress_elm.txt", ne, 3}, {"result_nalvik_strain.txt", np, 3},
        {"result_nalvik_stress.txt", np, 3},
    };
    for (const Layout& l : layouts) {
        const std::string& text = run.files[l.file];
        size_t at = 0, count = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            ASSERT_NE(end, std::string::npos) << l.file << ": the last row has no line end";
            std::string line = text.substr(at, end - at);
            ASSERT_EQ(row_number(line, l.values), long(++count)) << l.file << ": '" << line << "'";
            at = end + 1;
        }
        EXPECT_EQ(count, l.rows) << l.file;
    }
}

TEST(Tombrel, BrokenInputIsRefusedAndEarlierResultsStay)
{
    const std::string tidy = two_cells;
    auto replaced = [&](const std::string& from, const std::string& to) { return replaced_in(tidy, from, to); };
    const std::string temps = brundel_rows({20, 30, 40, 50, 60, 70});
    // the right cell's two elements gone: nodes 3 and 6 are in no element, and nothing
    // but a boundary record could fix them
    const std::string left_cell_only =
        replaced_in(replaced("6 1 4 2 2\n", "6 1 2 2 2\n"), "3 2 3 6 1\n4 2 6 5 1\n", "");
    // (what, text, status, message, blocked, file): text replaces `file`, nalvik.txt when null
    const char* const init = "init_heat.txt";
    const char* const rb = "result_brundel.txt";
    const std::vector<Refusal> cases = {
        {"model missing", "", 2, "nalvik.txt: cannot be opened: No such file or directory"},
        {"too many nodes", "60001 1 2 2 2\n", 2,
         "nalvik.txt: header: the node count 60001 is over the limit of 60000"},
        {"element node out of range", replaced("2 1 5 4 1", "2 1 5 7 1"), 2,
         "nalvik.txt: element 2: node 7 is not in 1..6"},
        {"load record cut short", tidy.substr(0, tidy.size() - 3), 2,
         "nalvik.txt: load record 2: the file ends before fy"},
        {"degenerate triangle", replaced("5 1 1\n", "5 1 0\n"), 3,
         "nalvik.txt: element 1: nodes 1 2 5 enclose no area"},
        // the factor of the stiffness meets a pivot of rounding alone, at
        // whichever node the order of elimination reaches last
        {"not held", replaced("1 1 1 0 0\n4 1 1 0 0\n", "1 0 0 0 0\n4 0 0 0 0\n"), 3,
         "has no stiffness: it is in no element, or the structure is not held against rigid motion"},
        {"held by flags below 1", replaced("1 1 1 0 0\n4 1 1 0 0\n", "1 -1 -1 0 0\n4 -1 -1 0 0\n"), 3,
         "has no stiffness: it is in no element, or the structure is not held against rigid motion"},
        {"free nodes in no element", left_cell_only, 3,
         "nalvik.txt: node 3 is in no element and is not held in x and y"},
        {"a node in no element held in x only",
         replaced_in(replaced_in(left_cell_only, "6 1 2 2 2\n", "6 1 2 4 2\n"), "4 1 1 0 0\n",
                     "4 1 1 0 0\n3 1 0 0 0\n6 1 1 0 0\n"),
         3, "nalvik.txt: node 3 is in no element and is not held in y"},
        {"init_heat.txt missing", "", 2, "init_heat.txt: cannot be opened: No such file or directory", nullptr, init},
        {"init_heat.txt short", "20 0\n", 2,
         "init_heat.txt: the file ends before the expansion coefficient", nullptr, init},
        {"init_heat.txt real for the integer", "20 1.5 1e-3\n", 2,
         "init_heat.txt: expected an integer for the integer after the reference temperature, found '1.5'", nullptr, init},
        {"init_heat.txt word for alpha", "20 0 abc\n", 2,
         "init_heat.txt: expected a real for the expansion coefficient, found 'abc'", nullptr, init},
        {"temperatures missing", "", 2,
         "result_brundel.txt: cannot be opened: No such file or directory", nullptr, rb},
        {"fewer rows than nodes", brundel_rows({20, 30, 40, 50, 60}), 2,
         "result_brundel.txt: has 5 rows for the 6 nodes of nalvik.txt: it belongs to another mesh", nullptr, rb},
        {"more rows than nodes", brundel_rows({20, 30, 40, 50, 60, 70, 80}), 2,
         "result_brundel.txt: has more rows than the 6 nodes of nalvik.txt: it belongs to another mesh", nullptr, rb},
        {"rows numbered otherwise", "1 20 0.0\n3 30 0.0\n2 40 0.0\n4 50 0.0\n5 5 0\n6 6 0\n", 2,
         "result_brundel.txt: row 2: is numbered 3: the file belongs to another mesh than nalvik.txt", nullptr, rb},
        {"word for a temperature", "1 20 0.0\n2 30 0.0\n3 hot 0.0\n4 50 0.0\n5 5 0\n6 6 0\n", 2,
         "result_brundel.txt: row 3: expected a real for the temperature, found 'hot'", nullptr, rb},
        {"last row cut short", temps.substr(0, temps.size() - 5), 2,
         "result_brundel.txt: row 6: the file ends before the second value", nullptr, rb},
    };
    expect_refusals("tombrel", "nalvik.txt", two_cells, cases, {}, {{init, "20 0 1e-3\n"}, {rb, temps}});
}
