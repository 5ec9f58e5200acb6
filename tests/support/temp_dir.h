// A fresh folder under /tmp with a unique name, removed with everything in it when the object dies.
#pragma once
#include <string>

namespace testing_support {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "lumaspire-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // `name` inside the folder (not created).
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes `bytes` to `path`, replacing it; aborts the test program when it cannot.
void writeFile(const std::string& path, const std::string& bytes);
// The whole file, or "" when it cannot be read.
std::string readFile(const std::string& path);

} // namespace testing_support
