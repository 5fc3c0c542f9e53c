/*
 * Keeps each test's files in a folder of its own, made on construction and deleted on destruction.
 */
#include "tests/support/temp_dir.hpp"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace orvik::testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, the counter the folders within
    // one; a leftover folder of the same name is emptied first.
    path_ = std::filesystem::temp_directory_path() /
            ("orvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void TempDir::write(const std::string& name, const std::string& text) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace orvik::testing
