// The group pairs of an ASCII DXF drawing: a group code on one line, its value on the next.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace outline {

struct DxfGroup {
    int code = 0;
    std::string_view value;  // without the white space around it
    long line = 0;           // line of the code
};

class DxfGroups {
public:
    DxfGroups(const char* s, size_t n, const std::string& file);

    // The next pair; false at the end of the drawing, where a code without its value
    // line is dropped. A code line that is not a whole number breaks the pairing of
    // everything after it, so the drawing is refused there.
    bool next(DxfGroup& g);
    // The pair just read is read again by the next call.
    void put_back(const DxfGroup& g);

    // Refuses the drawing at line `line`.
    [[noreturn]] void refuse(long line, const std::string& what) const;

private:
    bool line(std::string_view& text);

    const char* s_;
    size_t n_;
    size_t pos_ = 0;
    long line_ = 0;
    bool held_ = false;
    DxfGroup held_group_;
    const std::string& file_;
};

// Converts a whole value; false when it is not a finite number.
bool dxf_real(std::string_view value, double& v);
bool dxf_integer(std::string_view value, int& v);

}  // namespace outline
