// The mesher's error pairs: two console lines naming the routine and the reason.
// Their texts are the system's to the byte, misspellings (NON-CONVERGENGE, FUCTION) included.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "kit/failure.h"

namespace delaunay {

enum class Pair {
    model_elements,
    model_area,
    rough_nodes,
    rough_no_element,
    delaun_outside,
    search_empty,
    search_closed,
    poly_count,
    poly_chain,
    pick_count,
    subdiv_no_ear,
    lawson,
    check_jac,
    check_adjacent,
    check_area,
    decr,
    edge,
    ipush,
    neibor,
    ivert,
    input,
    fine_answer,
    data_write,
    count
};

struct PairText {
    const char* routine;  // first console line
    const char* reason;   // second console line
    kit::Status status;
};

// Every line starts with a blank and is printed as it stands, misspellings included.
static constexpr PairText pair_text[] = {
    {" ***ERROR IN SUBROUTINE MODEL***", " ***INCORRECT NUMBER OF ELEMENTS***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE MODEL***", " ***INCORRECT AREA OF ELEMENTS***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE ROUGH***", " ***INCORRECT NUMBER OF NODES***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE ROUGH***", " ***NO ELEMENT INSIDE THE BOUNDARY***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE DELAUN***", " ***NEW POINT EXISTS OUTSIDE***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE SEARCH***", " ***ISTACK IS EMPTY***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE SEARCH***", " ***BRANCH IS CLOSED***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE POLY***",
     " ***INCORRECT NUMBER OF                                                        ELEMENTS FORMED***",
     kit::Status::model},
    {" ***ERROR IN SUBROUTINE POLY***", " ***TOO MANY ELEMENTS IN CHAIN***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE PICK***", " ***INCORRECT NUMBER NODES***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE SUBDIV***", " ***NO EAR FOUND***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE LAWSON***", " ***NON-CONVERGENGE***", kit::Status::numeric},
    {" ***ERROR IN SUBROUTINE CHECK***", " ***JAC IS WRONG***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE CHECK***", " ***ADJACENT ELEMENT NOT FOUND***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE CHECK***", " ***ELEMENT AREA NOT POSITIVE***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE DECR***", " ***NEIGHBOR LIST UNDERFLOW***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE EDGE***", " ***ELEMENTS NOT ADJACENT***", kit::Status::model},
    {" ***ERROR IN FUCTION IPUSH***", " ***STACK OVERFLOW***", kit::Status::model},
    {" ***ERROR IN FUCTION NEIBOR***", " ***ELEMENTS NOT ADJACENT***", kit::Status::model},
    {" ***ERROR IN FUCTION IVERT***", " ***VERTICES NOT INCLUDES***", kit::Status::model},
    {" ***ERROR IN SUBROUTINE INPUT***", " ***INCORRECT BOUNDARY DATA***", kit::Status::input},
    {" ***ERROR IN SUBROUTINE FINE***", " ***TOTAL NUMBER OF NODES NOT READ***", kit::Status::input},
    {" ***ERROR IN SUBROUTINE DATA***", " ***NALVIK.TXT NOT WRITTEN***", kit::Status::output},
};
static_assert(sizeof pair_text / sizeof pair_text[0] == static_cast<size_t>(Pair::count),
              "one pair of lines for every error");

// A stop of the mesher: the pair for the console, and for standard error the
// file concerned (or none) and what exactly went wrong.
class Stop : public kit::Failure {
public:
    Stop(Pair pair, std::string file, const std::string& what)
        : kit::Failure(pair_text[static_cast<int>(pair)].status, std::move(file), what), pair_(pair) {}
    Pair pair() const { return pair_; }

private:
    Pair pair_;
};

[[noreturn]] void stop(Pair pair, const std::string& what);

// Prints the two lines of the pair on the console.
void print_pair(Pair pair, FILE* console);

}  // namespace delaunay
