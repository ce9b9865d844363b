// Works in another directory while it lives: a run of a program's steps inside a
// test then writes (or is caught writing) there, not in the test's own directory.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

struct InDirectory {
    explicit InDirectory(const std::string& dir)
    {
        char buf[4096];
        if (getcwd(buf, sizeof buf)) saved = buf;
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    ~InDirectory() { EXPECT_EQ(chdir(saved.c_str()), 0); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;
    std::string saved;
};
