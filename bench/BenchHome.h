#pragma once
// A home folder of the benchmark's own for the program it starts, removed again at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>

class BenchHome {
public:
    BenchHome() {
        std::string folder = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
        m_path = mkdtemp(folder.data()) ? folder : std::string{};
        setenv("HALBRIDGE_HOME", m_path.c_str(), 1);
    }
    ~BenchHome() {
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path);
        }
    }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
