// The model-file reader: one text echoed as each program's forms say, refusals mid-record after the echo so far.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/model_reader.h"

using namespace kit;

namespace {

// Three nodes, one material, one triangle numbered 7 in the file, a node held
// in x and y, a load on node 3.
const char* const triangle =
    "3 1 1 1 1\n"
    "1 0 0\n2 2 0\n3 0 1\n"
    "1 200000 0.3 1\n"
    "7 1 2 3 1\n"
    "1 1 1 0 0\n"
    "3 0 -5\n";

// Each record once it is read, the element by its position.
constexpr EchoForms rows = {
    {}, {}, {}, nullptr, nullptr, nullptr, {}, {},
    "counts %d %d %d %d %d\n",
    "material %d: %g %g %g\n",
    "element %d: %d %d %d / %d\n",
    "fix %d: %d %d %g %g\n",
    "load %d: %g %g\n",
    true, 0,
};

// Each value as soon as it is read, the element by its number in the file.
constexpr EchoForms values = {
    {"%d ", "%d ", "%d ", "%d ", "%d\n"},
    {"%d:", "%g,", "%g\n"},
    {"%d:", "%g,", "%g,", "%g\n"},
    "[%d]", " %d", " m%d\n",
    {"%d:", "%d,", "%d,", "%g,", "%g\n"},
    {"%d:", "%g,", "%g\n"},
    nullptr, nullptr, nullptr, nullptr, nullptr,
    false, 0,
};

// As `rows`, boundary rows counting nodes from 0.
constexpr EchoForms shifted_rows = [] {
    EchoForms f = rows;
    f.boundary_row_shift = -1;
    return f;
}();

ModelRules rules(bool after_echo)
{
    return ModelRules{3, {10, 2, 10, 0, 0}, EmptyModel::refused, ElementMaterials::checked,
                      after_echo ? NumberChecks::after_echo : NumberChecks::before_echo};
}

struct Outcome {
    std::string echo;
    std::string refusal;  // empty when the text was taken
    ModelRecords records;
};

Outcome read(const std::string& text, const EchoForms& forms, bool after_echo = false)
{
    char* buf = nullptr;
    size_t len = 0;
    FILE* echo = open_memstream(&buf, &len);
    Outcome o;
    Scanner sc("nalvik.txt", text);
    try {
        o.records = read_model_records(sc, model_names, forms, rules(after_echo), echo);
    } catch (const Failure& f) {
        o.refusal = f.file() + ": " + f.what();
    }
    std::fclose(echo);
    o.echo.assign(buf, len);
    std::free(buf);
    return o;
}

}  // namespace

TEST(ModelReader, OneTextEchoesAsEachFormTableSays)
{
    const struct { const char* name; const EchoForms& forms; const char* echo; } cases[] = {
        {"rows", rows,
         "counts 3 1 1 1 1\n"
         "material 1: 200000 0.3 1\n"
         "element 1: 1 2 3 / 1\n"
         "fix 1: 1 1 0 0\n"
         "load 3: 0 -5\n"},
        {"shifted rows", shifted_rows,
         "counts 3 1 1 1 1\n"
         "material 1: 200000 0.3 1\n"
         "element 1: 1 2 3 / 1\n"
         "fix 0: 1 1 0 0\n"
         "load 3: 0 -5\n"},
        {"values", values,
         "3 1 1 1 1\n"
         "1:0,0\n2:2,0\n3:0,1\n"
         "1:200000,0.3,1\n"
         "[7] 1 2 3 m1\n"
         "1:1,1,0,0\n"
         "3:0,-5\n"},
        {"tabbed", tabbed_echo,
         "3\t1\t1\t1\t1\n"
         "1\t0.000000\t0.000000\n2\t2.000000\t0.000000\n3\t0.000000\t1.000000\n"
         "1\t2.000000e+05\t0.300000\t1.000000\n"
         "1\t1\t2\t3\t1\n"
         "1\t1\t1\t0.000000\t0.000000\n"
         "3\t0.000000\t-5.000000\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = read(triangle, c.forms);
        EXPECT_EQ(o.refusal, "") << c.name;
        EXPECT_EQ(o.echo, c.echo) << c.name;
    }
}

TEST(ModelReader, RecordsComeBackAsReadInFileOrder)
{
    const Outcome o = read("2 1 0 2 0\n1 0 0\n2 1 0\n1 5 0.25 2\n2 1 0 0 0\n2 0 1 0.5 -0.5\n", rows);
    ASSERT_EQ(o.refusal, "");
    const ModelRecords& r = o.records;
    EXPECT_EQ(r.counts[count_np], 2);
    EXPECT_EQ(r.counts[count_nb], 2);
    ASSERT_EQ(r.nodes.size(), 2u);
    EXPECT_EQ(r.nodes[1].x, 1.0);
    EXPECT_EQ(r.materials[0].values[1], 0.25);
    // two records for one node: both kept, the program picks
    ASSERT_EQ(r.bounds.size(), 2u);
    EXPECT_EQ(r.bounds[0].flag_x, 1);
    EXPECT_EQ(r.bounds[1].flag_y, 1);
    EXPECT_EQ(r.bounds[1].value_y, -0.5);
}

TEST(ModelReader, ARefusalInsideARecordLeavesTheEchoSoFar)
{
    const std::string bad_flag =  // the y flag of the boundary record is not a number
        "3 1 1 1 1\n1 0 0\n2 2 0\n3 0 1\n1 200000 0.3 1\n7 1 2 3 1\n1 1 x 0 0\n3 0 -5\n";
    const std::string bad_corner =  // the third node of the element is not in the model
        "3 1 1 1 1\n1 0 0\n2 2 0\n3 0 1\n1 200000 0.3 1\n7 1 2 9 1\n1 1 1 0 0\n3 0 -5\n";
    const std::string bad_material =  // the element names a material not in the file
        "3 1 1 1 1\n1 0 0\n2 2 0\n3 0 1\n1 200000 0.3 1\n7 1 2 3 2\n1 1 1 0 0\n3 0 -5\n";
    const std::string upto_materials = "3 1 1 1 1\n1:0,0\n2:2,0\n3:0,1\n1:200000,0.3,1\n";
    const std::string row_heads = "counts 3 1 1 1 1\nmaterial 1: 200000 0.3 1\n";
    const struct {
        const char* name;
        const std::string& text;
        const EchoForms& forms;
        bool after_echo;
        std::string echo;
        const char* refusal;
    } cases[] = {
        {"value echo, bad flag", bad_flag, values, false, upto_materials + "[7] 1 2 3 m1\n1:1,",
         "nalvik.txt: boundary record 1: expected an integer for the y flag, found 'x'"},
        {"row echo, bad flag", bad_flag, rows, false, row_heads + "element 1: 1 2 3 / 1\n",
         "nalvik.txt: boundary record 1: expected an integer for the y flag, found 'x'"},
        {"node checked before its echo", bad_corner, values, false, upto_materials + "[7] 1 2",
         "nalvik.txt: element 1: node 9 is not in 1..3"},
        {"node checked after its echo", bad_corner, values, true, upto_materials + "[7] 1 2 9",
         "nalvik.txt: element 1: node 9 is not in 1..3"},
        {"material checked before its echo", bad_material, values, false, upto_materials + "[7] 1 2 3",
         "nalvik.txt: element 1: material 2 is not in 1..1"},
        {"material checked after its echo", bad_material, values, true, upto_materials + "[7] 1 2 3 m2\n",
         "nalvik.txt: element 1: material 2 is not in 1..1"},
        {"file ends inside a node record", "2 1 0 0 0\n1 0 0\n2 1", values, false, "2 1 0 0 0\n1:0,0\n2:1,",
         "nalvik.txt: node record 2: the file ends before y"},
        {"count over its limit, after the header echo", "11 1 0 0 0\n", rows, false, "counts 11 1 0 0 0\n",
         "nalvik.txt: header: the node count 11 is over the limit of 10"},
    };
    for (const auto& c : cases) {
        const Outcome o = read(c.text, c.forms, c.after_echo);
        EXPECT_EQ(o.echo, c.echo) << c.name;
        EXPECT_EQ(o.refusal, c.refusal) << c.name;
    }
}
