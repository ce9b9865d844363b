// The files through which the programs of the suite meet, by the one name each has.
#pragma once

namespace kit {

// Model files: korvanta and the meshers write them, the solvers read them.
constexpr const char* data2d_file = "data2d.txt";    // block model: korvanta -> pelmiro_*
constexpr const char* nalvik_file = "nalvik.txt";    // plane stress and thermal stress
constexpr const char* brundel_file = "brundel.txt";  // heat conduction
constexpr const char* gresolt_file = "gresolt.txt";  // flow
constexpr const char* init_heat_file = "init_heat.txt";  // tombrel's reference temperature and alpha

// The drawing road: the drawing, lindrove_tri01's outline for lindrove_tri02,
// and the records and figure tables lindrove_tri01 writes beside it.
constexpr const char* drawing_file = "model2d.dxf";
constexpr const char* outline_file = "INPUT01.TXT";
constexpr const char* records_file = "out.txt";
constexpr const char* facter_file = "facter.txt";
constexpr const char* fig_non_file = "fig_non.txt";

// Result files, named as korvanta reads them.
constexpr const char* result_disp = "result_nalvik.txt";
constexpr const char* result_strain_elm = "result_nalvik_strain_elm.txt";
constexpr const char* result_stress_elm = "result_nalvik_stress_elm.txt";
constexpr const char* result_strain = "result_nalvik_strain.txt";
constexpr const char* result_stress = "result_nalvik_stress.txt";
constexpr const char* result_brundel = "result_brundel.txt";  // also tombrel's temperatures
constexpr const char* result_gresolt = "result_gresolt.txt";
constexpr const char* result_gresolt_pres = "result_gresolt_pres.txt";

}  // namespace kit
