// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The yardstick of one command-line call: a C++ program that reads a
// parameter file whole and prints one line from it, with nothing but the C++
// library loaded. cli_batch_bench times `quorvant-cli summary FILE` beside
// it. Not a test.
// Usage: read_parameter_file FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_parameter_file FILE\n");
        return 64;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::perror(argv[1]);
        return 66;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string key = "\nAmount=";
    const std::size_t at = text.find(key);
    const std::size_t start = at == std::string::npos ? text.size() : at + key.size();
    const std::size_t end = text.find_first_of("\r\n", start);
    std::printf("amount: %s\n", text.substr(start, end == std::string::npos ? end : end - start).c_str());
    return 0;
}
